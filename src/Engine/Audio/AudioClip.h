#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Engine
{
// Format facts of a PCM or float WAV file, read from its header.
struct WavFormat
{
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
    int64_t frames = 0;
};

// A playable sound: its name (the asset name, "button"), its length, and whatever the audio
// backend prepared from the file (a mixer chunk; nothing for the null backend).
class AudioClip
{
public:
    AudioClip(std::string name, WavFormat format, std::shared_ptr<void> native)
        : _name(std::move(name)), _format(format), _native(std::move(native))
    {
    }

    const std::string& Name() const { return _name; }
    // Seconds.
    float Length() const
    {
        return _format.sampleRate > 0
                   ? static_cast<float>(_format.frames) / static_cast<float>(_format.sampleRate)
                   : 0.0f;
    }
    int Frequency() const { return _format.sampleRate; }
    int Channels() const { return _format.channels; }
    int64_t Samples() const { return _format.frames; }
    void* Native() const { return _native.get(); }

    // Bounds-checked read of a RIFF/WAVE header: nullopt unless it has a PCM or float "fmt "
    // chunk and a "data" chunk inside the bytes.
    static std::optional<WavFormat> ParseWav(std::string_view bytes);

private:
    std::string _name;
    WavFormat _format;
    std::shared_ptr<void> _native;
};

using AudioClipPtr = std::shared_ptr<AudioClip>;
} // namespace Engine
