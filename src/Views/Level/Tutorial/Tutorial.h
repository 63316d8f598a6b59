#pragma once

#include "Views/Level/ILevelTutorial.h"

#include <deque>
#include <functional>

namespace TileGamePlay
{
class BoardView;
class ITutorialLevelView;

// A teaching script: a queue of actions run one after another, each deciding itself when the
// next one runs (at once, on a board event, on a timer or when a popup closes).
class Tutorial : public ILevelTutorial
{
public:
    using Action = std::function<void()>;

    // Stores both views; each script builds its queue here.
    virtual void InitTutorial(ITutorialLevelView& levelView, BoardView& boardView);

    Tutorial& AppendAction(Action action);
    void PlayNextAction() override;
    void ClearAction() { _sequenceActions.clear(); }
    size_t PendingActions() const { return _sequenceActions.size(); }

    bool IsFinish() const override { return _isFinish; }

protected:
    bool _isFinish = false;
    ITutorialLevelView* _levelView = nullptr;
    BoardView* _boardView = nullptr;

private:
    std::deque<Action> _sequenceActions;
};
} // namespace TileGamePlay
