#pragma once

#include "Engine/Animation/TrackEntry.h"
#include "Engine/Core/Behaviour.h"
#include "Engine/Render/Sprite.h"

#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace Engine
{
class Image;
class TemplateContext;

// A stand-in for a skeletal-animation player: it knows its animations by name and length, its
// skins by name, and plays animations on numbered tracks on the game clock, reporting their
// completion as a real player would. It draws nothing itself: an Image on the same object shows
// the skeleton's static picture, and a skin that names a sprite puts that sprite there.
// Template fields: {"type": "SkeletonAnimation", "animations": {"idle": 1.0, "open": 0.8},
// "skins": {"blue": "<sprite>", "red": "<sprite>"} (or a list of names), "initialSkin": "blue",
// "animation": "idle", "loop": true, "timeScale": 1}.
class SkeletonAnimation final : public Behaviour
{
public:
    // Data.
    void DefineAnimation(std::string name, float seconds);
    bool HasAnimation(std::string_view name) const;
    // 0 for an animation it does not have.
    float AnimationDuration(std::string_view name) const;
    std::vector<std::string> AnimationNames() const;
    void DefineSkin(std::string name, std::shared_ptr<Sprite> sprite = nullptr);
    bool HasSkin(std::string_view name) const;

    // Skins and set-up.
    const std::string& InitialSkinName() const { return _initialSkin; }
    void SetInitialSkinName(std::string name) { _initialSkin = std::move(name); }
    const std::string& SkinName() const { return _skin; }
    // False (logged) for a skin it does not have; the skin shown stays.
    bool SetSkin(std::string_view name);
    bool FlipX() const { return _flipX; }
    void SetFlipX(bool value) { _flipX = value; }
    bool FlipY() const { return _flipY; }
    void SetFlipY(bool value) { _flipY = value; }
    // From scratch: every track cleared (their entries end), the initial skin on.
    void Initialize();

    // Playback. An animation it does not have is logged and plays as one of zero length, so
    // whoever waits for its completion still hears it on the next step.
    TrackEntryPtr SetAnimation(int track, std::string_view name, bool loop);
    TrackEntryPtr SetEmptyAnimation(int track, float mixDuration = 0.0f);
    void SetEmptyAnimations(float mixDuration = 0.0f);
    TrackEntryPtr GetCurrent(int track) const;
    void ClearTrack(int track);
    void ClearTracks();

    float TimeScale() const { return _timeScale; }
    void SetTimeScale(float scale) { _timeScale = scale; }
    bool Freeze() const { return _freeze; }
    void SetFreeze(bool freeze) { _freeze = freeze; }
    // Completion of any track's animation, after the entry's own listeners.
    UIEvent<TrackEntry&>& OnComplete() { return _complete; }

    // Moves every track on by dt seconds of game time (the frame loop does it in Update).
    void Advance(float dt);

    Image* GetImage() const;

    static void ReadJson(SkeletonAnimation& skeleton, const nlohmann::json& json,
                         const TemplateContext& context);

protected:
    void Start() override;
    void Update() override;

private:
    void EndEntry(const TrackEntryPtr& entry);
    // Puts the entry on its track; the one it replaces ends.
    TrackEntryPtr Replace(int track, TrackEntryPtr entry);
    void ShowSkin();

    std::map<std::string, float, std::less<>> _animations;
    std::map<std::string, std::shared_ptr<Sprite>, std::less<>> _skins;
    std::string _initialSkin;
    std::string _skin;
    std::string _startAnimation;
    bool _startLoop = false;
    bool _flipX = false;
    bool _flipY = false;
    float _timeScale = 1.0f;
    bool _freeze = false;
    std::vector<TrackEntryPtr> _tracks;
    UIEvent<TrackEntry&> _complete;
};
} // namespace Engine
