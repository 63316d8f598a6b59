/*
 * Builds the 44-byte header field by field, then appends zero samples.
 */
#pragma once

#include <cstdint>
#include <string>

namespace TestSupport
{
// A mono 16-bit WAV of the given length, silent.
inline std::string MakeSilentWav(double seconds, int rate = 8000)
{
    // Lowest byte first, whatever the host's order: 8000 in four bytes is 40 1F 00 00.
    auto le = [](std::string& out, uint32_t v, int n)
    {
        for (int i = 0; i < n; ++i)
            out += static_cast<char>((v >> (8 * i)) & 0xff);
    };
    // Cut to whole samples before doubling: 0.5 s at 8000 gives 4000 samples, 8000 bytes.
    const uint32_t data = static_cast<uint32_t>(seconds * rate) * 2;
    std::string out = "RIFF";
    // Counts what follows this field, so 8036 for those 8000 bytes.
    le(out, 36 + data, 4);
    out += "WAVEfmt ";
    le(out, 16, 4);
    le(out, 1, 2);
    le(out, 1, 2);
    le(out, static_cast<uint32_t>(rate), 4);
    le(out, static_cast<uint32_t>(rate * 2), 4);
    le(out, 2, 2);
    le(out, 16, 2);
    out += "data";
    le(out, data, 4);
    out.append(data, '\0');
    return out;
}
} // namespace TestSupport
