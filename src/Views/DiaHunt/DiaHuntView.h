/*
 * Declares the hunt popup, its template fields and the small amount of state it holds while open.
 * The public handles are the parts that the show code fills, and it tests each for null before
 * use. The view data says which hunt entry is on display, and the countdown decides when the time
 * text is due again. GiftPosition is static and needs no open view.
 */
#pragma once

#include "Engine/Core/Handle.h"
#include "Views/Common/EventPopupParts.h"
#include "Views/DiaHunt/DiaHuntViewData.h"
#include "VornFramework/UIModule/ViewBase.h"

#include <cstdint>
#include <memory>
#include <vector>

class DiaGiftItem;

namespace Engine
{
class Button;
class Image;
class RectTransform;
class Slider;
class Sprite;
class Text;
} // namespace Engine

namespace VornFramework
{
class SpriteAspectRatioFitter;
}

// The hunt popup of one type: its rules, the ladder of gift bags along the progress slider, the
// time left of the period and a play button.
class DiaHuntView : public VornFramework::UIModule::ViewBase
{
public:
    std::string ViewName() const override { return "dia_hunt"; }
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
    // The instance is kept between shows, so OnShow has to set every text, bag and picture again.
    bool DontDestroy() const override { return true; }

    void OnPlayClick();
    // Reads -1 after the period was found to be over.
    int32_t CountdownInterval() const { return _countdown.interval; }
    // Where bag `index` sits along the slider, for a ladder of thresholds up to top.
    static float GiftPosition(int32_t num, int32_t top, float sliderWidth);

    // Given to bags whose threshold is not reached yet. While it is null, those bags show their
    // open picture too.
    std::shared_ptr<Engine::Sprite> _bagClose;
    Engine::Handle<Engine::Text> _txtTitle;
    Engine::Handle<Engine::Text> _txtDesc;
    Engine::Handle<Engine::Image> _imgContent;
    Engine::Handle<VornFramework::SpriteAspectRatioFitter> _sliderIcon;
    Engine::Handle<Engine::Button> _btnMask;
    Engine::Handle<Engine::Button> _btnClose;
    Engine::Handle<Engine::Slider> _slider;
    // Its width is the length along which the bags are spread.
    Engine::Handle<Engine::RectTransform> _rectSlider;
    Engine::Handle<Engine::Text> _txtTime;
    Engine::Handle<Engine::Button> _btnPlay;
    Engine::Handle<Engine::Text> _txtPlay;
    // Order matters: the bag at index i gets reward row i. Null entries are skipped, and their row
    // is then not drawn.
    std::vector<Engine::Handle<DiaGiftItem>> _diaGifts;
    EventPopupParts::EventClock _clock;

protected:
    void OnInitView() override;
    void OnShow(VornFramework::UIModule::ViewDataPtr viewData) override;
    void OnClose() override;
    void Update() override;

private:
    void ShowGifts(const DiaHuntItemData& shown);
    void ShowType(DiaHuntItemType type);
    void RefreshCountdown();

    std::shared_ptr<DiaHuntViewData> _viewData;
    EventPopupParts::Countdown _countdown;
};
