#pragma once

#include "Engine/Animation/TrackEntry.h"
#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Handle.h"
#include "Engine/UI/UIEvent.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine
{
class SkeletonAnimation;
}

namespace VornFramework
{
// One step of a SpineSequence: an animation, whether it loops, and what to do when it has
// played once.
struct SpineItem
{
    std::string AnimName;
    bool IsLoop = false;
    Engine::UIEvent<> CallBack;
    // The name the template gives the step's callback; the owner binds its method to it.
    std::string CallBackName;
};

// Plays a chain of skeletal animations on track 0, one after the other: each step's callback
// runs when its animation has played once (a looping one: its first loop), then the next starts.
class SpineSequence : public Engine::Behaviour
{
public:
    std::string Skin;
    bool IsFlipX = false;
    bool IsFlipY = false;
    Engine::Handle<Engine::SkeletonAnimation> SpineGraphic;
    std::vector<SpineItem> SequenceAnimList;

    // A non-empty skin replaces Skin; the skeleton starts again from its set-up with it.
    void Init(std::string_view skin);
    // Plays the current step.
    void PlaySequence();
    // Every track cleared and left empty, with no mixing.
    void ResetToSetupPos();
    // Adds callBack to every step whose template callback is named name; how many steps took it.
    int BindCallBack(std::string_view name, const std::function<void()>& callBack);

    int32_t CurrentSequenceIndex() const { return _currentSequenceIndex; }

protected:
    void OnDestroy() override { StopListening(); }

private:
    void OnComplete();
    void StopListening();

    int32_t _currentSequenceIndex = 0;
    Engine::TrackEntryPtr _trackEntry;
    int _completeListener = 0;
};
} // namespace VornFramework
