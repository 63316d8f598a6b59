#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/UI/UIEvent.h"

#include <string>

namespace Engine
{
// A stand-in for a video player: it prepares a video file (checks that it can be read, a frame
// later as a real decoder would report) and keeps a play clock, but shows nothing. A missing
// or unreadable file is reported through errorReceived, never by a crash.
// Template fields: {"type": "VideoPlayer", "url": "<file under the assets, or absolute>",
// "playOnAwake": true, "isLooping": false, "length": 8.0}.
class VideoPlayer final : public Behaviour
{
public:
    const std::string& Url() const { return _url; }
    // A new source drops what was prepared.
    void SetUrl(std::string url);
    bool PlayOnAwake() const { return _playOnAwake; }
    void SetPlayOnAwake(bool value) { _playOnAwake = value; }
    bool IsLooping() const { return _looping; }
    void SetLooping(bool value) { _looping = value; }
    // Seconds of the clip; 0 plays without end.
    float Length() const { return _length; }
    void SetLength(float seconds) { _length = seconds > 0.0f ? seconds : 0.0f; }

    void Prepare();
    bool IsPrepared() const { return _state == EState::Prepared; }
    // Prepares first when needed, then plays.
    void Play();
    void Pause();
    void Stop();
    bool IsPlaying() const { return _playing; }
    // Seconds played in the current pass.
    double PlayTime() const { return _time; }

    UIEvent<VideoPlayer&>& PrepareCompleted() { return _prepareCompleted; }
    UIEvent<VideoPlayer&, const std::string&>& ErrorReceived() { return _errorReceived; }
    // The end of the clip was reached (each pass when looping).
    UIEvent<VideoPlayer&>& LoopPointReached() { return _loopPointReached; }

    // The file the url names (absolute, or under the packaged assets).
    std::string ResolvedPath() const;

protected:
    void Start() override;
    void Update() override;

private:
    enum class EState
    {
        Idle,
        Preparing,
        Prepared,
        Failed,
    };
    void FinishPrepare();

    std::string _url;
    bool _playOnAwake = true;
    bool _looping = false;
    float _length = 0.0f;
    EState _state = EState::Idle;
    bool _playing = false;
    bool _playWhenPrepared = false;
    double _time = 0.0;
    UIEvent<VideoPlayer&> _prepareCompleted;
    UIEvent<VideoPlayer&, const std::string&> _errorReceived;
    UIEvent<VideoPlayer&> _loopPointReached;
};
} // namespace Engine
