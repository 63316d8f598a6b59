#include "Engine/Video/VideoPlayer.h"

#include "Engine/Core/Application.h"
#include "Engine/Core/Time.h"
#include "Engine/Debug.h"

#include <filesystem>
#include <fstream>

namespace Engine
{
void VideoPlayer::SetUrl(std::string url)
{
    _url = std::move(url);
    _state = EState::Idle;
    _playing = false;
    _time = 0.0;
}

std::string VideoPlayer::ResolvedPath() const
{
    const std::filesystem::path path(_url);
    if (_url.empty() || path.is_absolute())
    {
        return _url;
    }
    return (std::filesystem::path(Application::AssetsPath()) / path).string();
}

void VideoPlayer::Prepare()
{
    if (_state == EState::Preparing || _state == EState::Prepared)
    {
        return;
    }
    // The outcome arrives on a later frame, as a decoder's would.
    _state = EState::Preparing;
}

void VideoPlayer::FinishPrepare()
{
    std::string error;
    if (_url.empty())
    {
        error = "VideoPlayer has no video source";
    }
    else
    {
        const std::string path = ResolvedPath();
        std::error_code ec;
        const auto size = std::filesystem::file_size(path, ec);
        if (ec || size == 0 || !std::ifstream(path, std::ios::binary))
        {
            error = "Cannot read video file: " + path;
        }
    }
    if (!error.empty())
    {
        _state = EState::Failed;
        _playing = false;
        _playWhenPrepared = false;
        Debug::LogWarning("[Video] " + Name() + ": " + error);
        _errorReceived.Invoke(*this, error);
        return;
    }
    _state = EState::Prepared;
    _prepareCompleted.Invoke(*this);
    if (_playWhenPrepared && _state == EState::Prepared)
    {
        _playWhenPrepared = false;
        _playing = true;
    }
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
    _playWhenPrepared = false;
}

void VideoPlayer::Stop()
{
    _playing = false;
    _playWhenPrepared = false;
    _time = 0.0;
    _state = EState::Idle;
}

void VideoPlayer::Start()
{
    if (_playOnAwake)
    {
        Play();
    }
}

void VideoPlayer::Update()
{
    if (_state == EState::Preparing)
    {
        FinishPrepare();
        return;
    }
    if (!_playing)
    {
        return;
    }
    // Video runs on the wall clock, like sound: a paused game does not stop it.
    _time += Time::UnscaledDeltaTime();
    if (_length > 0.0f && _time >= _length)
    {
        if (_looping)
        {
            _time -= _length;
        }
        else
        {
            _time = _length;
            _playing = false;
        }
        _loopPointReached.Invoke(*this);
    }
}
} // namespace Engine
