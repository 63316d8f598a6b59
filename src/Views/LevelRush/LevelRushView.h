/*
 * Declares the win-streak popup, which is both a view and the source its scrolling list queries
 * for cells. The view callbacks load templates, refresh the contents and run the clock, while the
 * list callbacks answer from the cell count and templates kept here. The count and the countdown
 * interval are caches, renewed from the streak event.
 */
#pragma once

#include "Engine/Core/Handle.h"
#include "Engine/UI/IRecyclingListSource.h"
#include "Views/Common/EventPopupParts.h"
#include "VornFramework/UIModule/ViewBase.h"
#include "VornFramework/UIModule/ViewData.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace Engine
{
class Button;
class GameObject;
class ObjectTemplate;
class RecyclingScrollList;
class Text;
} // namespace Engine

// Optional argument of the popup. When none is passed, the play button depends only on whether the
// streak is finished.
class LevelRushViewData : public VornFramework::UIModule::ViewData
{
public:
    // Opened from the level-end screen's label: no play button.
    bool IsLabelClick = false;
};

// The win-streak popup: the streak's track of nodes in a scrolling list that opens on the
// player's streak, the window's countdown and a play button.
class LevelRushView : public VornFramework::UIModule::ViewBase, public Engine::IRecyclingListSource
{
public:
    std::string ViewName() const override { return "level_rush"; }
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

    int GetCellCount(Engine::RecyclingScrollList& list) override;
    // Returns the same size for every index, so first, middle and last cells must all fit
    // _cellViewSize.
    float GetCellSize(Engine::RecyclingScrollList& list, int index) override;
    Engine::GameObject* GetCellView(Engine::RecyclingScrollList& list, int index) override;
    void RefreshCellView(Engine::RecyclingScrollList& list, int index, Engine::GameObject* cell) override;

    void OnPlayClick();
    int32_t CountdownInterval() const { return _countdown.interval; }

    float _cellViewSize = 776.0f;
    Engine::Handle<Engine::Button> _btnMask;
    Engine::Handle<Engine::Button> _btnClose;
    Engine::Handle<Engine::Text> _txtDesc;
    Engine::Handle<Engine::Text> _txtTime;
    Engine::Handle<Engine::Button> _btnPlay;
    Engine::Handle<Engine::Text> _txtPlay;
    Engine::Handle<Engine::RecyclingScrollList> _scroller;
    // Asset keys of the first, middle and last cell templates.
    std::array<std::string, 3> _cellTemplateKeys;
    EventPopupParts::EventClock _clock;

protected:
    void OnInitView() override;
    void OnShow(VornFramework::UIModule::ViewDataPtr viewData) override;
    void OnClose() override;
    void Update() override;

private:
    void RefreshCountdown();
    std::shared_ptr<const Engine::ObjectTemplate> CellTemplate(int index) const;

    // Null when the popup was opened without data or with data of another type, so test it before
    // use.
    std::shared_ptr<LevelRushViewData> _viewData;
    // RefreshCountdown sets its interval again after each update of the text, so the refresh rate
    // follows the time left.
    EventPopupParts::Countdown _countdown;
    // The count last given to the list. CellTemplate uses it to recognise the last cell, so it has
    // to match what the list currently shows.
    int32_t _cellCount = 0;
    // Parallel to _cellTemplateKeys: entry i is loaded from key i. An entry that is null makes
    // GetCellView return null for its cells.
    std::array<std::shared_ptr<const Engine::ObjectTemplate>, 3> _cellTemplates;
};
