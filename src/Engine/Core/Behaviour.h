#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Routine.h"

namespace Engine
{
// A component with the per-frame lifecycle:
//   Awake       once, when the object is first active in the hierarchy (even if disabled)
//   OnEnable    each time it becomes enabled and active in the hierarchy
//   Start       once, before its first Update (on the frame after it was enabled at the latest)
//   Update, LateUpdate   every frame while enabled and active
//   OnDisable   each time it stops being enabled and active (also before OnDestroy)
//   OnDestroy   once, when destroyed, if Awake ran
// What a callback throws is logged and the frame goes on.
class Behaviour : public Component
{
public:
    ~Behaviour() override;

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    // Enabled, object active in the hierarchy, and not destroyed.
    bool IsActiveAndEnabled() const { return _live; }

    // Runs the routine up to its first wait at once, then resumes it from the frame loop.
    // Refused (logged, the routine discarded) while the object is inactive. Routines stop when
    // the object is deactivated or destroyed, not when only this behaviour is disabled.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& routine);
    void StopAllRoutines();

protected:
    Behaviour();

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend struct DetailAccess;

    bool _enabled = true;
    bool _awoken = false;
    bool _started = false;
    bool _live = false;
    bool _startQueued = false;
    bool _destroyed = false;
    bool _hasRoutines = false;
    // Position in the frame loop's update list, -1 when not in it.
    int _updateSlot = -1;
};
} // namespace Engine

#include "Engine/Core/GameObject.h"
