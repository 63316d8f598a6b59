/*
 * Keeps the guide's text in step with the page scroller. The scroller's page event goes through
 * OnPageChanged to UpdateGuideIndex, which checks the index, remembers it and asks GuideText for
 * the words. OnShow begins at the first page.
 */
#include "Views/Guide/PlayGuideView.h"

#include "Engine/Animation/SkeletonAnimation.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/PageScroller.h"
#include "Engine/UI/Text.h"
#include "GameData/ILConsts.h"
#include "GameData/ILUtil.h"

using VornFramework::ILConsts;

void PlayGuideView::OnInitView()
{
    if (Engine::Button* close = _btnClose.Get())
        close->OnClick().AddListener([this] { CloseSelf(); });
    if (Engine::PageScroller* pages = _pageScroller.Get())
        pages->OnPageChanged().AddListener([this](int page) { OnPageChanged(page); });
}

void PlayGuideView::OnShow(VornFramework::UIModule::ViewDataPtr)
{
    if (Engine::PageScroller* pages = _pageScroller.Get(); pages && pages->HasPageToggles())
        pages->GoToPage(0, false);
    if (Engine::SkeletonAnimation* skeleton = _skeletonFirstPage.Get())
    {
        skeleton->Initialize();
        skeleton->SetAnimation(0, FirstPageAnimName, true);
    }
    // Called directly, so the first text does not depend on the scroller being present or
    // reporting a change.
    UpdateGuideIndex(0);
}

void PlayGuideView::OnPageChanged(int page)
{
    // A repeated report of the current page does not build the text again.
    if (page != _guideIndex)
        UpdateGuideIndex(page);
}

void PlayGuideView::UpdateGuideIndex(int index)
{
    Engine::Text* text = _txtGuide.Get();
    // Leaves before the index is stored, so GuideIndex keeps naming the last page whose text was
    // written.
    if (text == nullptr || index < 0 || index >= _guideTotalCount)
        return;
    _guideIndex = index;
    text->SetText(GuideText(index, text->FontSize()));
}

std::string PlayGuideView::GuideText(int index, int fontSize)
{
    // The highlighted words stand out larger than the text around them.
    const int size = fontSize + 20;
    switch (index)
    {
    case 0:
        return ILConsts::GetMatchRuleText(HighlightColor, size, RuleWarnColor);
    case 1:
        return ILConsts::GetHintGuideText(HighlightColor, size);
    case 2:
        return ILConsts::GetShuffleGuideText(HighlightColor, size);
    case 3:
        return ILConsts::GetRefillGuideText(HighlightColor, size);
    case 4:
        // This page is plain translated text and takes neither the colour nor the size.
        return VornFramework::ILUtil::Translate(ILConsts::GuideRocketKey());
    default:
        // Raising _guideTotalCount without adding a case here gives a page with empty text.
        return {};
    }
}
