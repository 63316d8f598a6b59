/*
 * Steps through a list of animations by listening for the completion of the current track entry.
 * PlaySequence starts the step at the current index and OnComplete runs its callback, advances the
 * index and calls PlaySequence again. At most one completion listener is tracked, and
 * StopListening drops it before a new step, on Init and on destruction. Init also returns the
 * chain to step 0, but does not start it.
 */
#include "VornFramework/UI/SpineSequence.h"

#include "Engine/Animation/SkeletonAnimation.h"

namespace VornFramework
{
void SpineSequence::Init(std::string_view skin)
{
    if (!skin.empty())
        Skin = std::string(skin);
    StopListening();
    if (Engine::SkeletonAnimation* skeleton = SpineGraphic.Get())
    {
        skeleton->SetInitialSkinName(Skin);
        skeleton->SetFlipX(IsFlipX);
        skeleton->SetFlipY(IsFlipY);
        skeleton->Initialize();
    }
    _currentSequenceIndex = 0;
}

void SpineSequence::PlaySequence()
{
    Engine::SkeletonAnimation* skeleton = SpineGraphic.Get();
    if (skeleton == nullptr || _currentSequenceIndex < 0 ||
        _currentSequenceIndex >= static_cast<int32_t>(SequenceAnimList.size()))
        return;
    // Restarting a step must first drop the old listener, or the earlier entry could also advance
    // the chain.
    StopListening();
    const SpineItem& item = SequenceAnimList[static_cast<size_t>(_currentSequenceIndex)];
    _trackEntry = skeleton->SetAnimation(0, item.AnimName, item.IsLoop);
    if (!_trackEntry)
        return;
    // The entry may outlive this component; the handle tells.
    _completeListener = _trackEntry->Complete().AddListener(
        [self = GetHandle<SpineSequence>()](Engine::TrackEntry&)
        {
            if (SpineSequence* sequence = self.Get())
                sequence->OnComplete();
        });
}

void SpineSequence::OnComplete()
{
    // A looping animation completes again and again; dropping the listener first makes each start
    // of a step count once.
    StopListening();
    const size_t index = static_cast<size_t>(_currentSequenceIndex);
    if (index >= SequenceAnimList.size())
        return;
    SequenceAnimList[index].CallBack.Invoke();
    // After the last step the index stays put: with three steps it ends at 2, and another
    // PlaySequence replays that step until Init resets it.
    if (index + 1 >= SequenceAnimList.size())
        return;
    ++_currentSequenceIndex;
    PlaySequence();
}

void SpineSequence::StopListening()
{
    if (_trackEntry && _completeListener != 0)
        _trackEntry->Complete().RemoveListener(_completeListener);
    _completeListener = 0;
}

int SpineSequence::BindCallBack(std::string_view name, const std::function<void()>& callBack)
{
    int bound = 0;
    for (SpineItem& item : SequenceAnimList)
        if (!name.empty() && item.CallBackName == name)
        {
            item.CallBack.AddListener(callBack);
            ++bound;
        }
    return bound;
}

void SpineSequence::ResetToSetupPos()
{
    if (Engine::SkeletonAnimation* skeleton = SpineGraphic.Get())
    {
        skeleton->ClearTracks();
        skeleton->SetEmptyAnimations(0.0f);
    }
}
} // namespace VornFramework
