/*
 * Keeps the script steps in a first-in, first-out queue and runs one per call.
 */
#include "Views/Level/Tutorial/Tutorial.h"

#include "VornFramework/UIModule/Internal/GuardedCall.h"

namespace TileGamePlay
{
void Tutorial::InitTutorial(ITutorialLevelView& levelView, BoardView& boardView)
{
    _levelView = &levelView;
    _boardView = &boardView;
}

Tutorial& Tutorial::AppendAction(Action action)
{
    _sequenceActions.push_back(std::move(action));
    return *this;
}

void Tutorial::PlayNextAction()
{
    if (_sequenceActions.empty())
        return;
    // Taken off the queue before it runs, so an action that calls PlayNextAction starts the
    // following step, not itself.
    Action action = std::move(_sequenceActions.front());
    _sequenceActions.pop_front();
    if (action)
        VornFramework::Detail::GuardedCall("Tutorial action", action);
}
} // namespace TileGamePlay
