/*
 * Plays named animations as timers: SetAnimation puts a TrackEntry on a track, Update advances the
 * live entries by the scaled frame time, and reaching the duration fires completion, first for the
 * entry's listeners, then for the skeleton's. An entry that leaves its track goes through
 * EndEntry, which fires End once. Tracks are changed before End listeners run, so a listener may
 * start or clear animations itself. Skins take a separate path that ends at the Image on the same
 * object.
 */
#include "Engine/Animation/SkeletonAnimation.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Debug.h"
#include "Engine/Render/SpriteAtlas.h"
#include "Engine/UI/Image.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

namespace Engine
{
namespace
{
// Frames of 0.1 s must add up to a 0.4 s animation on the fourth frame, float sums or not.
constexpr float kSlack = 1e-5f;
} // namespace

void SkeletonAnimation::DefineAnimation(std::string name, float seconds)
{
    // A negative length is stored as 0. Defining a name again changes later plays only, because an
    // entry copies its duration when it is created.
    _animations[std::move(name)] = seconds > 0.0f ? seconds : 0.0f;
}

bool SkeletonAnimation::HasAnimation(std::string_view name) const
{
    return _animations.find(name) != _animations.end();
}

float SkeletonAnimation::AnimationDuration(std::string_view name) const
{
    const auto it = _animations.find(name);
    return it != _animations.end() ? it->second : 0.0f;
}

std::vector<std::string> SkeletonAnimation::AnimationNames() const
{
    std::vector<std::string> names;
    for (const auto& [name, seconds] : _animations)
    {
        names.push_back(name);
    }
    return names;
}

void SkeletonAnimation::DefineSkin(std::string name, std::shared_ptr<Sprite> sprite)
{
    _skins[std::move(name)] = std::move(sprite);
}

bool SkeletonAnimation::HasSkin(std::string_view name) const
{
    return _skins.find(name) != _skins.end();
}

bool SkeletonAnimation::SetSkin(std::string_view name)
{
    if (!HasSkin(name))
    {
        Debug::LogWarning("[Skeleton] " + Name() + ": no skin \"" + std::string(name) + "\"");
        return false;
    }
    _skin = std::string(name);
    ShowSkin();
    return true;
}

void SkeletonAnimation::ShowSkin()
{
    const auto it = _skins.find(_skin);
    // A skin defined by name alone has no sprite: it still becomes the current skin, but the Image
    // keeps the picture it had.
    if (it == _skins.end() || !it->second)
    {
        return;
    }
    if (Image* image = GetImage())
    {
        image->SetSprite(it->second);
    }
}

Image* SkeletonAnimation::GetImage() const
{
    return GetComponent<Image>();
}

void SkeletonAnimation::Initialize()
{
    // Leaves the tracks empty: the template's start animation is played by Start, not from here.
    ClearTracks();
    if (!_initialSkin.empty())
    {
        SetSkin(_initialSkin);
    }
}

TrackEntryPtr SkeletonAnimation::SetAnimation(int track, std::string_view name, bool loop)
{
    if (track < 0)
    {
        Debug::LogWarning("[Skeleton] " + Name() + ": track " + std::to_string(track) + " played on track 0");
        track = 0;
    }
    const auto it = _animations.find(name);
    if (it == _animations.end())
    {
        Debug::LogError("[Skeleton] " + Name() + ": no animation \"" + std::string(name) + "\"");
    }
    return Replace(track, std::make_shared<TrackEntry>(track, std::string(name),
                                                       it != _animations.end() ? it->second : 0.0f, loop));
}

TrackEntryPtr SkeletonAnimation::SetEmptyAnimation(int track, float)
{
    // The mix time is ignored, so the switch is immediate. Advance skips the empty entry, which
    // stays on the track until it is replaced or cleared.
    track = std::max(track, 0);
    return Replace(track, std::make_shared<TrackEntry>(track, "<empty>", 0.0f, false, true));
}

TrackEntryPtr SkeletonAnimation::Replace(int track, TrackEntryPtr entry)
{
    if (static_cast<size_t>(track) >= _tracks.size())
    {
        // Playing on track 3 when only track 0 exists grows the list to 4 and leaves tracks 1 and
        // 2 null, so readers of _tracks must test for null.
        _tracks.resize(static_cast<size_t>(track) + 1);
    }
    const TrackEntryPtr old = _tracks[static_cast<size_t>(track)];
    // The new entry is in place before the old one's End fires, so a listener that calls
    // GetCurrent sees the new one. If that listener starts yet another animation on the track, the
    // entry returned here has already ended.
    _tracks[static_cast<size_t>(track)] = entry;
    if (old)
    {
        EndEntry(old);
    }
    return entry;
}

void SkeletonAnimation::SetEmptyAnimations(float mixDuration)
{
    // The size is read again on each round because an End listener may clear the tracks or add
    // one.
    for (size_t i = 0; i < _tracks.size(); ++i)
    {
        if (_tracks[i])
        {
            SetEmptyAnimation(static_cast<int>(i), mixDuration);
        }
    }
}

TrackEntryPtr SkeletonAnimation::GetCurrent(int track) const
{
    if (track < 0 || static_cast<size_t>(track) >= _tracks.size())
    {
        return nullptr;
    }
    return _tracks[static_cast<size_t>(track)];
}

void SkeletonAnimation::ClearTrack(int track)
{
    if (track < 0 || static_cast<size_t>(track) >= _tracks.size())
    {
        return;
    }
    const TrackEntryPtr old = std::move(_tracks[static_cast<size_t>(track)]);
    _tracks[static_cast<size_t>(track)] = nullptr;
    if (old)
    {
        EndEntry(old);
    }
}

void SkeletonAnimation::ClearTracks()
{
    // The list is taken away before End fires, so an animation that a listener starts lands in the
    // fresh list and survives the clearing.
    const auto old = std::move(_tracks);
    _tracks.clear();
    for (const auto& entry : old)
    {
        if (entry)
        {
            EndEntry(entry);
        }
    }
}

void SkeletonAnimation::EndEntry(const TrackEntryPtr& entry)
{
    if (!entry->_ended)
    {
        // Set before the listeners run, so one that clears or replaces tracks cannot make End fire
        // twice.
        entry->_ended = true;
        entry->_end.Invoke(*entry);
    }
}

void SkeletonAnimation::Advance(float dt)
{
    if (_freeze)
    {
        return;
    }
    // Listeners may start other animations: walk a copy and skip entries that ended meanwhile.
    const auto tracks = _tracks;
    for (const auto& entry : tracks)
    {
        if (!entry || entry->_ended || entry->_empty)
        {
            continue;
        }
        const float before = entry->_trackTime;
        // Both scales multiply: a 0.1 s step with skeleton scale 2 and entry scale 0.5 adds 0.1 s.
        entry->_trackTime += dt * _timeScale * entry->_timeScale;
        const float d = entry->_duration;
        bool complete = false;
        if (entry->_loop)
        {
            // Completion means the count of whole cycles went up. With a 0.4 s loop, a step from
            // 0.3 to 0.5 moves it from 0 to 1; a step from 0.3 to 1.3 moves it from 0 to 3 but
            // reports once. A zero-length loop completes on every step, and testing that first
            // avoids dividing by zero.
            complete =
                d <= 0.0f || std::floor((entry->_trackTime + kSlack) / d) > std::floor((before + kSlack) / d);
        }
        else if (!entry->_completed && entry->_trackTime + kSlack >= d)
        {
            // A finished animation stays on its track and its time runs on; this flag keeps it
            // from reporting again.
            entry->_completed = true;
            complete = true;
        }
        if (complete)
        {
            entry->_complete.Invoke(*entry);
            _complete.Invoke(*entry);
        }
    }
}

void SkeletonAnimation::Start()
{
    // Choices made before Start win: a skin already set, or anything already on track 0, even an
    // empty entry, is left alone.
    if (_skin.empty() && !_initialSkin.empty())
    {
        SetSkin(_initialSkin);
    }
    if (!_startAnimation.empty() && !GetCurrent(0))
    {
        SetAnimation(0, _startAnimation, _startLoop);
    }
}

void SkeletonAnimation::Update()
{
    Advance(Time::DeltaTime());
}

void SkeletonAnimation::ReadJson(SkeletonAnimation& skeleton, const nlohmann::json& json,
                                 const TemplateContext&)
{
    if (const auto it = json.find("animations"); it != json.end())
    {
        for (const auto& [name, seconds] : it->items())
        {
            skeleton.DefineAnimation(name, seconds.get<float>());
        }
    }
    if (const auto it = json.find("skins"); it != json.end())
    {
        if (it->is_array())
        {
            for (const auto& name : *it)
            {
                skeleton.DefineSkin(name.get<std::string>());
            }
        }
        else
        {
            for (const auto& [name, sprite] : it->items())
            {
                const std::string reference = sprite.is_string() ? sprite.get<std::string>() : std::string();
                skeleton.DefineSkin(name, reference.empty() ? nullptr : SpriteAtlas::Resolve(reference));
            }
        }
    }
    // Fields the template leaves out keep the value they already have.
    skeleton._initialSkin = json.value("initialSkin", skeleton._initialSkin);
    skeleton._startAnimation = json.value("animation", skeleton._startAnimation);
    skeleton._startLoop = json.value("loop", skeleton._startLoop);
    skeleton._timeScale = json.value("timeScale", skeleton._timeScale);
    skeleton._flipX = json.value("flipX", skeleton._flipX);
    skeleton._flipY = json.value("flipY", skeleton._flipY);
}
} // namespace Engine
