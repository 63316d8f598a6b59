/*
 * Keeps the shared list of tweens and steps it once per frame. Update walks _active, drops tweens
 * whose target has died, advances the playing ones and then calls Collect to take out the dead.
 * While that walk runs, _updating sends new tweens to _pending and holds back the sweep of any
 * kill made from a callback. The kill and query methods first take a snapshot through Matching, so
 * callbacks may change the lists while it is worked through.
 */
#include "Engine/Tween/TweenManager.h"

#include "Engine/Core/Time.h"
#include "Engine/UI/FrameHookSlot.h"

#include <algorithm>

namespace Engine
{
TweenManager& TweenManager::Instance()
{
    static TweenManager manager;
    return manager;
}

void TweenManager::Install()
{
    static FrameHookSlot slot;
    slot.Install(EFramePhase::Update,
                 [] { Instance().Update(Time::DeltaTime(), Time::UnscaledDeltaTime()); });
}

// Null and already registered tweens are ignored, so adding twice cannot step a tween twice per
// frame. During Update the tween goes to _pending: the loop rereads _active.size(), so one
// appended there would already move in the frame that made it.
void TweenManager::Add(const TweenPtr& tween)
{
    if (!tween || tween->_registered)
    {
        return;
    }
    tween->_registered = true;
    (_updating ? _pending : _active).push_back(tween);
}

void TweenManager::Update(float deltaTime, float unscaledDeltaTime)
{
    // A negative frame time counts as 0: at -0.01 tweens hold still instead of running backwards.
    const Tween::Micros scaled = std::max<Tween::Micros>(0, Tween::ToMicros(deltaTime));
    const Tween::Micros unscaled = std::max<Tween::Micros>(0, Tween::ToMicros(unscaledDeltaTime));
    _updating = true;
    for (size_t i = 0; i < _active.size(); ++i)
    {
        // The copied pointer keeps the tween alive through its own callbacks, even if one of them
        // calls Clear and empties _active.
        const TweenPtr tween = _active[i];
        if (tween->_killed || tween->_parent != nullptr)
        {
            continue;
        }
        // Tested before the paused check, so a paused tween is also let go once its target dies.
        if (!tween->TargetAlive())
        {
            tween->Drop();
            continue;
        }
        if (!tween->_playing || tween->_completeFired)
        {
            continue;
        }
        if (!tween->Advance(tween->_unscaled ? unscaled : scaled))
        {
            tween->Drop();
        }
    }
    _updating = false;
    Collect();
}

// Must not run inside Update's loop, where erasing would shift the indexes. Pending tweens join
// after the sweep, so one killed while pending stays listed until the next Collect; Update and
// Matching skip it meanwhile.
void TweenManager::Collect()
{
    std::vector<TweenPtr> dead;
    std::erase_if(_active,
                  [&dead](const TweenPtr& t)
                  {
                      if (t->_parent != nullptr)
                      {
                          // Checked before _killed and not put in dead: releasing a child here
                          // would clear callbacks its sequence may still need.
                          return true; // its sequence owns it now
                      }
                      if (t->_killed)
                      {
                          dead.push_back(t);
                          return true;
                      }
                      return false;
                  });
    _active.insert(_active.end(), _pending.begin(), _pending.end());
    _pending.clear();
    // Release comes last, when both lists are settled, because destroying captured callback state
    // can run code that calls the manager again.
    for (const auto& t : dead)
    {
        t->Release();
    }
}

template <typename Pred> std::vector<TweenPtr> TweenManager::Matching(Pred pred) const
{
    std::vector<TweenPtr> found;
    for (const auto* list : {&_active, &_pending})
    {
        for (const auto& t : *list)
        {
            if (!t->_killed && t->_parent == nullptr && pred(*t))
            {
                found.push_back(t);
            }
        }
    }
    return found;
}

int TweenManager::KillByTarget(const void* target, bool complete)
{
    // A null target would match the tweens that Bind left without an object.
    if (target == nullptr)
    {
        return 0;
    }
    return KillEach(Matching([target](const Tween& t) { return t._target == target; }), complete);
}

int TweenManager::KillAll(bool complete)
{
    return KillEach(Matching([](const Tween&) { return true; }), complete);
}

int TweenManager::KillEach(const std::vector<TweenPtr>& found, bool complete)
{
    // Killing runs callbacks, which may add or kill tweens: the list is a copy.
    int killed = 0;
    for (const auto& t : found)
    {
        // A callback of an earlier kill in this loop may have killed this one already; it is not
        // counted twice.
        if (t->_killed)
        {
            continue;
        }
        // With the target gone the tween is dropped even when complete is set, and is left out of
        // the count.
        if (!t->TargetAlive())
        {
            t->Drop();
            continue;
        }
        t->Kill(complete);
        ++killed;
    }
    if (!_updating)
    {
        Collect();
    }
    return killed;
}

bool TweenManager::IsTweening(const void* target) const
{
    return !Matching([target](const Tween& t)
                     { return t._target == target && !t._completeFired && t.TargetAlive(); })
                .empty();
}

// Counts paused and completed tweens too, as long as they are still listed and their target lives.
int TweenManager::ActiveCount() const
{
    return static_cast<int>(Matching([](const Tween& t) { return t.TargetAlive(); }).size());
}

void TweenManager::Clear()
{
    std::vector<TweenPtr> all;
    // Both lists are emptied before the first Release, so code run by a release finds no old
    // tweens here.
    all.swap(_active);
    all.insert(all.end(), _pending.begin(), _pending.end());
    _pending.clear();
    for (const auto& t : all)
    {
        t->_killed = true;
        t->Release();
    }
}
} // namespace Engine
