/*
 * Declares the home screen's main tab, whose handles are filled from its template and whose
 * callbacks are forwarded by MainView. The private methods split the redraw into chests, diamond
 * hunt labels and the streak button, so an event or a timer can refresh just its own part.
 */
#pragma once

#include "Engine/Core/Handle.h"
#include "VornFramework/UIModule/ViewFragment.h"

#include <cstdint>
#include <memory>
#include <vector>

class DiaHuntLabel;
class EventDiamondHuntRefresh;

namespace Engine
{
class Button;
class Image;
class Text;
} // namespace Engine

namespace VornFramework
{
class LevelRewardConfig;
class RotateSelf;
class StarRewardConfig;
} // namespace VornFramework

// The home screen's main tab: the play button with the player's level, the level and star chest
// bars, and the win-streak button with its countdown.
class MainFragment : public VornFramework::UIModule::ViewFragment
{
public:
    void OnInitView(VornFramework::UIModule::ViewBase* viewBase) override;
    void OnShow(VornFramework::UIModule::ViewDataPtr viewData) override;
    void OnClose() override;
    void OnFragmentUpdate() override;

    void OnPlayClick();
    void OnStarChestClick();
    void OnLevelChestClick();
    void OnLevelRushClick();

    int32_t LevelRushInterval() const { return _levelRushInterval; }

    Engine::Handle<Engine::Button> _btnChestLevel;
    Engine::Handle<Engine::Button> _btnChestStar;
    Engine::Handle<Engine::Button> _btnLevel;
    Engine::Handle<Engine::Button> _btnLevelRush;
    Engine::Handle<Engine::Text> _txtLevel;
    Engine::Handle<VornFramework::RotateSelf> _rotateSun;
    Engine::Handle<Engine::Image> _imgLevelSlider;
    Engine::Handle<Engine::Text> _txtLevelSlider;
    Engine::Handle<Engine::Image> _imgStarSlider;
    Engine::Handle<Engine::Text> _txtStarSlider;
    Engine::Handle<Engine::Text> _txtLevelRushTime;
    std::vector<Engine::Handle<DiaHuntLabel>> _diaHuntArr;

protected:
    // Ends the event subscription made in OnInitView, which refers to this object by pointer.
    void OnDestroy() override;

private:
    void OnDiamondHuntRefresh(const EventDiamondHuntRefresh&);
    void RefreshChests();
    void CheckLevelRush();
    void RefreshDiaHuntLabels();
    void UpdateLevelRushTime();
    // Both outputs are always written, with zeros when the data is missing.
    void GetLevelChest(int32_t& value, int32_t& total) const;
    void GetStarChest(int32_t& value, int32_t& total) const;

    // Fetched in OnInitView if still null, and tested before use because the lookup may have found
    // nothing.
    std::shared_ptr<const VornFramework::LevelRewardConfig> _levelRewardConfig;
    std::shared_ptr<const VornFramework::StarRewardConfig> _starRewardConfig;
    // Seconds counted since the last periodic check of the streak.
    float _levelRushTimer = 0.0f;
    // Seconds between checks. Zero or less means that none are due.
    int32_t _levelRushInterval = 0;
};
