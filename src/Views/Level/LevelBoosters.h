#pragma once

#include "GameServices/AppAnalyticsEnums.h"

#include <string_view>

class EventMove;
class EventShuffle;
class LevelView;
class PropButton;

// The level screen's three boosters: their buttons (price, stock, payment), whether each can act
// now, what each does once paid for and how its use is reported. A booster that cannot act is
// refused before its button charges anything: during a removal, a rocket flight, a glide or the
// board's end, and when it would find nothing to do (no pair to hint, no other picture style).
class LevelBoosters
{
public:
    static constexpr int32_t RefillPrice = 20;
    static constexpr int32_t ShufflePrice = 25;
    static constexpr int32_t HintPrice = 30;

    explicit LevelBoosters(LevelView& view);
    ~LevelBoosters();
    LevelBoosters(const LevelBoosters&) = delete;
    LevelBoosters& operator=(const LevelBoosters&) = delete;

    void InitButtons(PropButton* refill, PropButton* shuffle, PropButton* hint);
    void SetBoardEnding(bool ending) { _boardEnding = ending; }

    bool CanUseHint();
    bool CanUseShuffle();
    bool CanUseRefill();
    bool IsBoardBusy() const;

    void OnHintBtnClick();
    void OnShuffleBtnClick();
    void OnRefillBtnClick();
    void OnHintEvent(VornFramework::EPropUseType useType);
    void OnShuffleEvent(VornFramework::EPropUseType useType);
    void OnRefillEvent(VornFramework::EPropUseType useType);

private:
    void OnGlide(const EventShuffle&);
    void OnMove(const EventMove&);
    bool HasOtherStyle();
    void ShowTip(std::string_view termKey);

    LevelView& _view;
    double _glideEndTime = 0.0;
    bool _boardEnding = false;
};
