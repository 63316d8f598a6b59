#pragma once

#include "Views/Level/Tutorial/Tutorial.h"

class EventPropUse;

namespace TileGamePlay
{
// Level 2: no boosters, and a hint after 5 s without a match.
class SecondLevelTutorial : public Tutorial
{
public:
    void InitTutorial(ITutorialLevelView& levelView, BoardView& boardView) override;
    void HideViewWidgets();
    void StartAutoLevelHint();
};

// Level 3, once per installation: the tiles lock and the three boosters are pointed out until
// the message is closed or a booster is used.
class ThirdLevelTutorial : public Tutorial
{
public:
    static constexpr const char* FinishKey = "IsHasFinishThirdLevelTutorial";

    ~ThirdLevelTutorial() override;

    static bool IsHasFinishThirdLevelTutorial();
    static void SetIsHasFinishThirdLevelTutorial(bool value);

    void InitTutorial(ITutorialLevelView& levelView, BoardView& boardView) override;
    void ShowTutorialConfirmPanel();
    void Finish();
    void ListenerEventPropUse();
    void OnEventPropUse(const EventPropUse& e);
};

// Level 4: the rocket guide, when the level has rocket tiles.
class ForthLevelTutorial : public Tutorial
{
public:
    void InitTutorial(ITutorialLevelView& levelView, BoardView& boardView) override;
    void ShowRocketGuidePanel();
};
} // namespace TileGamePlay
