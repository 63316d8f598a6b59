/*
 * Plays a clip made of numbered pictures by swapping sprites on an image. Prepare only marks the
 * state; the next Update decodes every frame in one go and raises the completed or error event,
 * and later Updates advance _time and pick the frame from it. Play, Pause and Stop steer this
 * through _state, _playing and _playWhenPrepared, the last remembering a Play that came before the
 * frames were ready.
 */
#include "Engine/Video/VideoPlayer.h"

#include "Engine/Assets/Bundle.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Debug.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Render/TextureCache.h"
#include "Engine/UI/Image.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace Engine
{
namespace
{
std::optional<std::string> ReadFileBytes(const std::string& path)
{
    // Binary mode keeps the picture bytes from newline translation. A file that does not open
    // gives nullopt, which DecodeFrames takes as the end of the clip; an empty file still gives an
    // empty string.
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}
} // namespace

std::string VideoPlayer::FrameName(std::string_view clip, int frame)
{
    return std::string(clip) + "/" + std::to_string(frame) + ".png";
}

void VideoPlayer::SetUrl(std::string url)
{
    _url = std::move(url);
    // Going back to Idle also cancels a pending preparation, since Update decodes only in the
    // Preparing state.
    _state = EState::Idle;
    _playing = false;
    _time = 0.0;
    _frames.clear();
    _shownFrame = -1;
}

void VideoPlayer::SetClipBundle(std::shared_ptr<const Bundle> bundle)
{
    _bundle = std::move(bundle);
    _state = EState::Idle;
    _frames.clear();
}

float VideoPlayer::Length() const
{
    if (_length > 0.0f)
        return _length;
    // 30 frames at 12 per second give 2.5 seconds; with no set length and no frames the result is
    // 0, which Update treats as having no end.
    return _frames.empty() ? 0.0f : float(_frames.size()) / _frameRate;
}

Image* VideoPlayer::TargetImage() const
{
    if (Image* target = _target.Get())
        return target;
    return GetGameObject() ? GetGameObject()->GetComponent<Image>() : nullptr;
}

void VideoPlayer::SetTargetImage(Image* image)
{
    _target = image ? MakeHandle(image) : Handle<Image>();
}

std::string VideoPlayer::ResolvedPath() const
{
    // A relative url is joined to the assets folder, while an absolute or empty one comes back
    // unchanged.
    const std::filesystem::path path(_url);
    if (_url.empty() || path.is_absolute())
        return _url;
    return (std::filesystem::path(Application::AssetsPath()) / path).string();
}

void VideoPlayer::Prepare()
{
    if (_state == EState::Preparing || _state == EState::Prepared)
        return;
    // The outcome arrives on a later frame, as a decoder's would.
    _state = EState::Preparing;
}

std::string VideoPlayer::DecodeFrames()
{
    _frames.clear();
    if (_url.empty())
        return "VideoPlayer has no video source";
    const std::string folder = ResolvedPath();
    // Numbering starts at 0 and the first missing number ends the clip, so files 0, 1 and 3 give
    // two frames. MaxFrames bounds the loop: 600 frames last 50 seconds at the default rate.
    for (int n = 0; n < MaxFrames; ++n)
    {
        std::optional<std::string> bytes;
        std::string name;
        if (_bundle)
        {
            name = FrameName(_url, n);
            if (auto entry = _bundle->Read(name))
                bytes = std::string(*entry);
        }
        else
        {
            name = FrameName(folder, n);
            bytes = ReadFileBytes(name);
        }
        if (!bytes)
            break;
        auto texture = TextureCache::FromImageBytes(*bytes, name);
        if (!texture)
        {
            // One undecodable picture rejects the whole clip, so a Prepared player never holds a
            // partial run.
            _frames.clear();
            return "Cannot decode video frame: " + name;
        }
        _frames.push_back(Sprite::FromTexture(texture, name));
    }
    if (_frames.empty())
        return "Cannot read video clip: " + (_bundle ? _url : folder);
    return {};
}

void VideoPlayer::FinishPrepare()
{
    const std::string error = DecodeFrames();
    if (!error.empty())
    {
        // State and flags are settled before the event, so a handler may call Play again and get a
        // new attempt on a later Update.
        _state = EState::Failed;
        _playing = false;
        _playWhenPrepared = false;
        Debug::LogWarning("[Video] " + Name() + ": " + error);
        _errorReceived.Invoke(*this, error);
        return;
    }
    _state = EState::Prepared;
    _shownFrame = -1;
    ShowFrame();
    _prepareCompleted.Invoke(*this);
    // The state is tested again because a prepareCompleted handler may have called Stop or SetUrl.
    if (_playWhenPrepared && _state == EState::Prepared)
    {
        _playWhenPrepared = false;
        _playing = true;
    }
}

void VideoPlayer::ShowFrame()
{
    if (_frames.empty())
        return;
    // The modulo repeats the frames when the set length outlasts them: with 24 frames at 12 per
    // second, 2.5 seconds gives 30, shown as frame 6.
    const int frame = int(std::fmod(std::floor(_time * _frameRate), double(_frames.size())));
    if (frame == _shownFrame)
        return;
    _shownFrame = frame;
    if (Image* target = TargetImage())
        target->SetSprite(_frames[size_t(frame)]);
}

void VideoPlayer::Play()
{
    if (_state == EState::Prepared)
    {
        _playing = true;
        return;
    }
    _playWhenPrepared = true;
    if (_state != EState::Preparing)
    {
        _state = EState::Idle;
        Prepare();
    }
}

void VideoPlayer::Pause()
{
    _playing = false;
    // A preparation under way still finishes, but playback no longer starts by itself; _time is
    // kept, so a later Play resumes there.
    _playWhenPrepared = false;
}

void VideoPlayer::Stop()
{
    _playing = false;
    _playWhenPrepared = false;
    _time = 0.0;
    // Leaving Prepared means the next Play decodes the clip again.
    _state = EState::Idle;
}

void VideoPlayer::Start()
{
    if (_playOnAwake)
        Play();
}

void VideoPlayer::Update()
{
    if (_state == EState::Preparing)
    {
        FinishPrepare();
        return;
    }
    if (!_playing)
        return;
    // Video runs on the wall clock, like sound: a paused game does not stop it.
    _time += Time::UnscaledDeltaTime();
    const float length = Length();
    if (length > 0.0f && _time >= length)
    {
        if (_looping)
        {
            // The overshoot carries into the next pass: 2.03 seconds of a 2 second clip becomes
            // 0.03.
            _time = std::fmod(_time, double(length));
        }
        else
        {
            _time = length;
            _playing = false;
        }
        _loopPointReached.Invoke(*this);
    }
    ShowFrame();
}
} // namespace Engine
