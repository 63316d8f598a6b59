#pragma once

#include "Engine/Core/Handle.h"
#include "VornFramework/UIModule/ViewBase.h"

#include <string>

namespace Engine
{
class Button;
class PageScroller;
class SkeletonAnimation;
class Text;
} // namespace Engine

// The five-page how-to-play guide: a page scroller of pictures with one text below that follows
// the page shown.
class PlayGuideView : public VornFramework::UIModule::ViewBase
{
public:
    static constexpr const char* HighlightColor = "#12c100";
    static constexpr const char* RuleWarnColor = "#f02c2c";
    // The first page's animation, played in a loop.
    static constexpr const char* FirstPageAnimName = "play";

    std::string ViewName() const override { return "play_guide"; }
    VornFramework::UIModule::EViewLayer ViewLayer() const override
    {
        return VornFramework::UIModule::EViewLayer::PopLayer;
    }
    VornFramework::UIModule::EViewShow ViewShow() const override
    {
        return VornFramework::UIModule::EViewShow::Scale;
    }
    VornFramework::UIModule::EViewClose ViewClose() const override
    {
        return VornFramework::UIModule::EViewClose::Scale;
    }
    bool DontDestroy() const override { return false; }

    // Shows the text of this page; an index outside the pages leaves the text as it is.
    void UpdateGuideIndex(int index);
    int GuideIndex() const { return _guideIndex; }
    // The text of a page, for a guide text of the given font size.
    static std::string GuideText(int index, int fontSize);

    int _guideTotalCount = 5;
    Engine::Handle<Engine::Button> _btnClose;
    Engine::Handle<Engine::Text> _txtGuide;
    Engine::Handle<Engine::PageScroller> _pageScroller;
    Engine::Handle<Engine::SkeletonAnimation> _skeletonFirstPage;

protected:
    void OnInitView() override;
    void OnShow(VornFramework::UIModule::ViewDataPtr viewData) override;
    // Not kept: the view goes once its close animation has run (hiding it here would stop that).
    void OnClose() override {}

private:
    void OnPageChanged(int page);

    int _guideIndex = -1;
};
