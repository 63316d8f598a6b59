#pragma once

#include "Engine/Tween/Tween.h"

#include <vector>

namespace Engine
{
// Owns every playing tween and advances them once a frame: scaled tweens by the game's frame
// time, unscaled ones by real frame time. Tweens made inside a tween callback start moving on
// the next frame. Dead tweens are let go after the frame, with their callbacks cleared.
class TweenManager
{
public:
    static TweenManager& Instance();
    // Hooks the shared manager into the frame loop, after the behaviours' Update, and drops
    // the tweens of an earlier frame loop. Call again after Application::Reset (which drops
    // hooks); an earlier hook then stands idle.
    static void Install();

    void Add(const TweenPtr& tween);
    void Update(float deltaTime, float unscaledDeltaTime);

    // Top-level tweens only: a tween inside a sequence goes with its sequence.
    int KillByTarget(const void* target, bool complete = false);
    int KillAll(bool complete = false);
    // A live top-level tween with this target that has not completed.
    bool IsTweening(const void* target) const;
    int ActiveCount() const;
    // Drops every tween without callbacks (tests, scene teardown).
    void Clear();

private:
    template <typename Pred> std::vector<TweenPtr> Matching(Pred pred) const;
    void Collect();
    int KillEach(const std::vector<TweenPtr>& found, bool complete);

    std::vector<TweenPtr> _active;
    std::vector<TweenPtr> _pending;
    bool _updating = false;
};
} // namespace Engine
