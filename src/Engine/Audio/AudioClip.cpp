/*
 * Walks the chunks of a RIFF/WAVE byte string to find its format and frame count, without decoding
 * samples. The format chunk must come before the data chunk, which ends the walk; other chunks are
 * skipped.
 */
#include "Engine/Audio/AudioClip.h"

#include <cstdint>
#include <cstring>

namespace Engine
{
namespace
{
uint32_t Le32(std::string_view bytes, size_t at)
{
    uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(bytes[at + static_cast<size_t>(i)]);
    return value;
}

uint16_t Le16(std::string_view bytes, size_t at)
{
    return static_cast<uint16_t>(static_cast<unsigned char>(bytes[at]) |
                                 (static_cast<unsigned char>(bytes[at + 1]) << 8));
}

constexpr uint16_t kFormatPcm = 1;
constexpr uint16_t kFormatFloat = 3;
constexpr uint16_t kFormatExtensible = 0xFFFE;
} // namespace

std::optional<WavFormat> AudioClip::ParseWav(std::string_view bytes)
{
    if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE")
        return std::nullopt;
    WavFormat format;
    bool haveFormat = false;
    int blockAlign = 0;
    size_t at = 12;
    // A chunk starts with a 4-byte id and a 4-byte size; a shorter remainder ends the walk.
    while (at + 8 <= bytes.size())
    {
        std::string_view id = bytes.substr(at, 4);
        uint64_t size = Le32(bytes, at + 4);
        size_t body = at + 8;
        // The last chunk may claim more than the file holds (a truncated file): take what is there.
        uint64_t available = bytes.size() - body;
        if (id == "fmt ")
        {
            // The fields read below take up the first 16 bytes of the chunk; a longer one is
            // accepted and its rest skipped.
            if (size < 16 || size > available)
                return std::nullopt;
            uint16_t tag = Le16(bytes, body);
            if (tag != kFormatPcm && tag != kFormatFloat && tag != kFormatExtensible)
                return std::nullopt;
            format.channels = Le16(bytes, body + 2);
            format.sampleRate = static_cast<int>(Le32(bytes, body + 4));
            blockAlign = Le16(bytes, body + 12);
            format.bitsPerSample = Le16(bytes, body + 14);
            // A blockAlign above zero keeps the division in the data branch defined. A rate too
            // large for int turns negative and fails here too.
            haveFormat = format.channels > 0 && format.sampleRate > 0 && blockAlign > 0;
        }
        else if (id == "data")
        {
            if (!haveFormat)
                return std::nullopt;
            // Counts whole frames: 1003 bytes at 4 per frame give 250, and the last 3 are ignored.
            format.frames =
                static_cast<int64_t>(std::min(size, available) / static_cast<uint64_t>(blockAlign));
            return format;
        }
        if (size > available)
            return std::nullopt;
        // Chunks are padded to an even size.
        at = body + static_cast<size_t>(size) + (size & 1);
    }
    return std::nullopt;
}
} // namespace Engine
