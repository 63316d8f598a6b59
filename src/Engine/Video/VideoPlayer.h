#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Handle.h"
#include "Engine/UI/UIEvent.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine
{
class Bundle;
class Image;
class Sprite;

// A small video player: a clip is a run of numbered frame pictures ("<url>/0.png",
// "<url>/1.png", ...) played at a frame rate into a target image. The frames come from the
// bundle the player was built from, else from the packaged assets (or an absolute folder).
// Preparing decodes them on a later frame, as a real decoder would report; a clip without a
// first frame, or a frame that does not decode, is reported through errorReceived, never by a
// crash. Template fields: {"type": "VideoPlayer", "url": "<clip>", "frameRate": 12,
// "targetImage": "<path of an object with an Image>", "playOnAwake": true, "isLooping": false,
// "length": 0}; without a target it draws into an Image on its own object.
class VideoPlayer final : public Behaviour
{
public:
    static constexpr int MaxFrames = 600;
    static constexpr float DefaultFrameRate = 12.0f;

    // The entry or file name of frame n of a clip.
    static std::string FrameName(std::string_view clip, int frame);

    const std::string& Url() const { return _url; }
    // A new source drops what was prepared.
    void SetUrl(std::string url);
    // The bundle the frames are read from; null reads the packaged files.
    void SetClipBundle(std::shared_ptr<const Bundle> bundle);
    bool PlayOnAwake() const { return _playOnAwake; }
    void SetPlayOnAwake(bool value) { _playOnAwake = value; }
    bool IsLooping() const { return _looping; }
    void SetLooping(bool value) { _looping = value; }
    float FrameRate() const { return _frameRate; }
    void SetFrameRate(float fps) { _frameRate = fps > 0.0f ? fps : DefaultFrameRate; }
    // Seconds of one pass: as set, else the prepared frames at the frame rate.
    float Length() const;
    void SetLength(float seconds) { _length = seconds > 0.0f ? seconds : 0.0f; }
    Image* TargetImage() const;
    void SetTargetImage(Image* image);

    void Prepare();
    bool IsPrepared() const { return _state == EState::Prepared; }
    // Prepares first when needed, then plays.
    void Play();
    void Pause();
    void Stop();
    bool IsPlaying() const { return _playing; }
    // Seconds played in the current pass.
    double PlayTime() const { return _time; }
    int FrameCount() const { return int(_frames.size()); }
    // The frame on the target, -1 before the first.
    int CurrentFrame() const { return _shownFrame; }

    UIEvent<VideoPlayer&>& PrepareCompleted() { return _prepareCompleted; }
    UIEvent<VideoPlayer&, const std::string&>& ErrorReceived() { return _errorReceived; }
    // The end of the clip was reached (each pass when looping).
    UIEvent<VideoPlayer&>& LoopPointReached() { return _loopPointReached; }

    // The folder the clip's files are read from when it is not in a bundle.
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
    // The decoded frames, or the reason there are none.
    std::string DecodeFrames();
    void ShowFrame();

    std::string _url;
    std::shared_ptr<const Bundle> _bundle;
    bool _playOnAwake = true;
    bool _looping = false;
    float _frameRate = DefaultFrameRate;
    float _length = 0.0f;
    Handle<Image> _target;
    EState _state = EState::Idle;
    bool _playing = false;
    bool _playWhenPrepared = false;
    double _time = 0.0;
    std::vector<std::shared_ptr<Sprite>> _frames;
    int _shownFrame = -1;
    UIEvent<VideoPlayer&> _prepareCompleted;
    UIEvent<VideoPlayer&, const std::string&> _errorReceived;
    UIEvent<VideoPlayer&> _loopPointReached;
};
} // namespace Engine
