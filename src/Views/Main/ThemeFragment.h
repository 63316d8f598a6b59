#pragma once

#include "Engine/Core/Handle.h"
#include "VornFramework/UIModule/ViewFragment.h"

#include <string>
#include <vector>

namespace Engine
{
class Button;
class GameObject;
class RectTransform;
class ScrollRect;
} // namespace Engine

class ThemeStyleView;

// The theme list (the home screen's theme tab and the stand-alone theme screen): one section per
// style of the theme catalogue, closed by the end element, with jump buttons to the top and
// bottom that hide two seconds after the list last moved. The sections are built once, as soon
// as the catalogue is there.
class ThemeFragment : public VornFramework::UIModule::ViewFragment
{
public:
    static constexpr float ItemDesignWidth = 215.0f;
    static constexpr float RowMargins = 80.0f;
    static constexpr float JumpTime = 0.3f;

    // Four tiles a row, never wider than the tile is drawn.
    static float ThemeItemWidth(float contentWidth);

    void OnInitView(VornFramework::UIModule::ViewBase* viewBase) override;
    void OnShow(VornFramework::UIModule::ViewDataPtr viewData) override;
    void OnFragmentUpdate() override;

    void OnScrollMoved(float verticalPos);
    void OnTopClick();
    void OnBottomClick();

    float ItemWidth() const { return _themeItemWidth; }
    bool HasEnd() const { return _endInstance.Get() != nullptr; }
    const std::vector<Engine::Handle<ThemeStyleView>>& Sections() const { return _instanceList; }

    Engine::Handle<Engine::ScrollRect> _scroll;
    Engine::Handle<Engine::Button> _btnTop;
    Engine::Handle<Engine::Button> _btnBottom;
    Engine::Handle<Engine::RectTransform> _scrollContent;
    Engine::Handle<Engine::GameObject> _cell;
    // The section template by catalogue key, shared by both lists; _cell when empty.
    std::string _cellTemplate;
    Engine::Handle<Engine::GameObject> _cellEnd;

private:
    void HideJumpButtons();
    // The sections of the catalogue's styles, then the end element; nothing while the catalogue
    // has no style yet.
    void BuildSections();
    Engine::GameObject* CreateSection(Engine::GameObject* content) const;

    std::vector<Engine::Handle<ThemeStyleView>> _instanceList;
    Engine::Handle<Engine::GameObject> _endInstance;
    float _width = 0.0f;
    float _themeItemWidth = 0.0f;
    bool _enableTimer = false;
    float _btnHideTimer = 0.0f;
    float _btnHideTimeInterval = 2.0f;
};
