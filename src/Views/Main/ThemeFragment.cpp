/*
 * Fills a scrolling list with one section per catalogue style plus a closing end element, and
 * drives the two jump buttons. OnInitView derives the tile width from the content and builds the
 * list; OnShow builds again only if no section exists yet, then shows the sections. Scroll events
 * reveal the buttons and restart a timer that OnFragmentUpdate counts until they hide. Sections
 * and end element are held by handles, so each use first checks that they still exist.
 */
#include "Views/Main/ThemeFragment.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Instantiate.h"
#include "Engine/Core/ObjectTemplate.h"
#include "Engine/Core/RectTransform.h"
#include "Engine/Core/Time.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/ScrollRect.h"
#include "Views/Theme/ThemeManager.h"
#include "Views/Theme/ThemeStyleView.h"
#include "VornFramework/Extensions/EngineExtensions.h"

#include <algorithm>

namespace
{
// Vertical positions run from 1 at the top to 0 at the bottom: at 0.97 only the bottom button
// shows, at 0.5 both, at 0.02 only the top one.
constexpr float kTopShownBelow = 0.95f;
constexpr float kBottomShownAbove = 0.05f;
} // namespace

// A content width of 800 gives (800 - 80) * 0.25 = 180; from 940 up the cap of 215 holds.
float ThemeFragment::ThemeItemWidth(float contentWidth)
{
    return std::min((contentWidth - RowMargins) * 0.25f, ItemDesignWidth);
}

void ThemeFragment::OnInitView(VornFramework::UIModule::ViewBase* viewBase)
{
    ViewFragment::OnInitView(viewBase);
    if (Engine::ScrollRect* scroll = _scroll.Get())
        scroll->OnValueChanged().AddListener([this](Engine::Vector2 pos) { OnScrollMoved(pos.y); });
    if (Engine::Button* top = _btnTop.Get())
        top->OnClick().AddListener([this] { OnTopClick(); });
    if (Engine::Button* bottom = _btnBottom.Get())
        bottom->OnClick().AddListener([this] { OnBottomClick(); });
    Engine::RectTransform* content = _scrollContent.Get();
    _width = content ? content->Size().x : 0.0f;
    // Must be set before BuildSections, which hands it to each section.
    _themeItemWidth = ThemeItemWidth(_width);
    BuildSections();
}

Engine::GameObject* ThemeFragment::CreateSection(Engine::GameObject* content) const
{
    // A set key decides alone: when its template cannot be loaded the result is null, and _cell is
    // not tried.
    if (!_cellTemplate.empty())
    {
        auto section = Engine::ObjectTemplate::Load(_cellTemplate);
        return section && section->IsValid() ? section->Instantiate(content) : nullptr;
    }
    return _cell.Get() ? Engine::Instantiate(*_cell.Get(), content) : nullptr;
}

void ThemeFragment::BuildSections()
{
    Engine::RectTransform* content = _scrollContent.Get();
    // A filled list stops here, so repeated calls from OnShow add no duplicates.
    if (content == nullptr || !_instanceList.empty())
        return;
    const ThemeConfig& catalogue = ThemeManager::Instance().Config();
    for (const ThemeStyle& style : catalogue.items)
    {
        Engine::GameObject* section = CreateSection(content->GetGameObject());
        ThemeStyleView* view = section ? section->GetComponent<ThemeStyleView>() : nullptr;
        if (view == nullptr)
        {
            // An instance without the view component would stay as a stray row.
            if (section)
                Engine::GameObject::Destroy(section);
            continue;
        }
        section->SetActive(true);
        view->InitThemeStyle(style, _themeItemWidth);
        _instanceList.push_back(Engine::MakeHandle(view));
    }
    // The end element closes the list: made again after sections that came late.
    if (Engine::GameObject* end = _endInstance.Get(); end && !_instanceList.empty())
        Engine::GameObject::Destroy(end);
    // Also true on a first build without styles, so an empty list gets its end element; a later
    // call that still finds no style keeps that one.
    if (!_endInstance.Get() || !_instanceList.empty())
    {
        if (Engine::GameObject* templateEnd = _cellEnd.Get())
        {
            Engine::GameObject* end = Engine::Instantiate(*templateEnd, content->GetGameObject());
            end->SetActive(true);
            _endInstance = end->GetHandle();
        }
    }
}

void ThemeFragment::OnShow(VornFramework::UIModule::ViewDataPtr)
{
    HideJumpButtons();
    // A list made before the themes started gets its sections now.
    BuildSections();
    for (const auto& section : _instanceList)
    {
        if (ThemeStyleView* view = section.Get())
            view->Show();
    }
}

void ThemeFragment::HideJumpButtons()
{
    VornFramework::EngineExtensions::UpdateActive(_btnTop.Get(), false);
    VornFramework::EngineExtensions::UpdateActive(_btnBottom.Get(), false);
}

void ThemeFragment::OnScrollMoved(float verticalPos)
{
    // Each move restarts the count, so the buttons stay up during a long scroll.
    _btnHideTimer = 0.0f;
    _enableTimer = true;
    VornFramework::EngineExtensions::UpdateActive(_btnTop.Get(), verticalPos < kTopShownBelow);
    VornFramework::EngineExtensions::UpdateActive(_btnBottom.Get(), verticalPos > kBottomShownAbove);
}

void ThemeFragment::OnFragmentUpdate()
{
    if (!_enableTimer)
        return;
    _btnHideTimer += Engine::Time::DeltaTime();
    if (_btnHideTimer >= _btnHideTimeInterval)
    {
        _enableTimer = false;
        HideJumpButtons();
    }
}

void ThemeFragment::OnTopClick()
{
    if (Engine::ScrollRect* scroll = _scroll.Get())
    {
        // Ends a jump still running, so two tweens don't pull the list in opposite directions.
        Engine::Tweens::Kill(scroll);
        Engine::Tweens::NormalizedPos(scroll, {0.0f, 1.0f}, JumpTime);
    }
}

void ThemeFragment::OnBottomClick()
{
    if (Engine::ScrollRect* scroll = _scroll.Get())
    {
        Engine::Tweens::Kill(scroll);
        Engine::Tweens::NormalizedPos(scroll, {0.0f, 0.0f}, JumpTime);
    }
}
