#pragma once

#include "Engine/Core/Handle.h"
#include "VornFramework/UIModule/ViewBase.h"

#include <cstdint>
#include <string>

namespace Engine
{
class Button;
class GameObject;
class InputField;
class RectTransform;
class Text;
} // namespace Engine

class RateStar;

// The rating prompt: five stars send the player to the store page; fewer open a feedback form
// whose text goes out by mail. Either ends with the thank-you panel; the close button leaves the
// prompt to come back another day.
class RateView : public VornFramework::UIModule::ViewBase
{
public:
    // Where the close button sits in its top corner, canvas units.
    static constexpr float CloseInset = 52.0f;

    std::string ViewName() const override { return "rate"; }
    VornFramework::UIModule::EViewLayer ViewLayer() const override
    {
        return VornFramework::UIModule::EViewLayer::PopLayer;
    }
    VornFramework::UIModule::EViewShow ViewShow() const override
    {
        return VornFramework::UIModule::EViewShow::MoveFade;
    }
    VornFramework::UIModule::EViewClose ViewClose() const override
    {
        return VornFramework::UIModule::EViewClose::MoveFade;
    }
    bool DontDestroy() const override { return true; }

    // The rating manager's view hook and the chest screen's rating step point here.
    static void InstallHooks();

    void OnStarChosen(int32_t stars);
    void OnSubmitClick();
    int32_t RateStarNum() const { return _rateStarNum; }

    Engine::Handle<Engine::GameObject> _panelRate;
    Engine::Handle<Engine::GameObject> _panelThank;
    Engine::Handle<Engine::Button> _btnClose;
    Engine::Handle<Engine::RectTransform> _rectClose;
    Engine::Handle<Engine::GameObject> _partStar;
    Engine::Handle<Engine::GameObject> _partFeedback;
    Engine::Handle<RateStar> _rateStarTop;
    Engine::Handle<RateStar> _rateStarFeedback;
    Engine::Handle<Engine::InputField> _inputFeedback;
    Engine::Handle<Engine::Text> _txtPlaceholder;
    Engine::Handle<Engine::Text> _txtContent;
    Engine::Handle<Engine::Button> _btnSubmit;
    Engine::Handle<Engine::Button> _btnOK;

protected:
    void OnInitView() override;
    void OnShow(VornFramework::UIModule::ViewDataPtr viewData) override;
    void OnClose() override {}

private:
    void ApplyReadingDirection();
    void ShowRateThank();

    int32_t _rateStarNum = 0;
};
