// soundgen: synthesises the game's music loop and sound effects as 16-bit mono WAV files, so no
// recorded audio has to live in the repository.
//
//   soundgen ASSETS_DIR
//
// writes <assets dir>/sounds/<name>.wav for every clip and <assets dir>/catalogue.d/sounds.json,
// the catalogue fragment that lists them under the labels "music" and "sound". Output is the same
// on every run (no randomness beyond a fixed-seed noise generator).

#include "CommandLine.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace
{
// Samples per second for all clips; half a second is 11025 samples. The WAV header is written from
// the same constant, so pitch and length stay right if it changes.
constexpr int kRate = 22050;
constexpr double kPi = 3.14159265358979323846;

using Samples = std::vector<float>;

// Deterministic white noise (xorshift), so rebuilt clips are byte-identical.
class Noise
{
public:
    float Next()
    {
        _state ^= _state << 13;
        _state ^= _state >> 17;
        _state ^= _state << 5;
        // Dividing by 2^31 maps the 32-bit state to 0..2, and subtracting 1 centres it on zero.
        return static_cast<float>(_state) / 2147483648.0f - 1.0f;
    }

private:
    // Must not be zero: shifts and xors of zero give zero, and the generator would stay stuck
    // there.
    uint32_t _state = 0x9e3779b9u;
};

// Twelve semitones double the frequency: 0 gives 440 Hz, 12 gives 880 Hz and -12 gives 220 Hz.
double NoteHz(int semitonesFromA4)
{
    return 440.0 * std::pow(2.0, semitonesFromA4 / 12.0);
}

Samples Silence(double seconds)
{
    return Samples(static_cast<size_t>(seconds * kRate), 0.0f);
}

// The sample range of [start, start + seconds), growing out to hold it.
std::pair<size_t, size_t> Span(Samples& out, double start, double seconds)
{
    size_t first = static_cast<size_t>(start * kRate);
    size_t count = static_cast<size_t>(seconds * kRate);
    // The buffer grows but never shrinks, and new samples are zero. Sounds can therefore be added
    // in any order, and a gap between two of them is silence.
    if (out.size() < first + count)
        out.resize(first + count, 0.0f);
    // The second value is a count, not an end index.
    return {first, count};
}

// Adds a tone at `start` seconds: frequency may glide from hz to hzEnd; the envelope has a short
// attack and an exponential decay; harmonics give it some body.
void AddTone(Samples& out, double start, double seconds, double hz, double hzEnd, float gain, double decay,
             int harmonics = 1, bool square = false)
{
    auto [first, count] = Span(out, start, seconds);
    // The phase is summed sample by sample because the frequency may change. Computing it as
    // frequency times t would make a glide overshoot its end pitch.
    double phase = 0.0;
    for (size_t i = 0; i < count; ++i)
    {
        double t = static_cast<double>(i) / kRate;
        double f = hz + (hzEnd - hz) * (t / seconds);
        phase += 2.0 * kPi * f / kRate;
        // The attack climbs over the first 5 ms, about 110 samples, so that a tone does not start
        // with a jump.
        double attack = std::min(1.0, t / 0.005);
        // Ends at zero so clips and loop seams do not click.
        double release = std::min(1.0, (seconds - t) / 0.01);
        // A larger decay dies away sooner: with 60 the level is down to about 5 percent after 0.05
        // s, with 3 that takes a full second.
        double envelope = attack * release * std::exp(-decay * t);
        double value = 0.0;
        // A square tone ignores the harmonics argument. Otherwise harmonic h is added at 1/h²
        // strength, so the second has a quarter of the first.
        if (square)
            value = std::sin(phase) >= 0.0 ? 0.6 : -0.6;
        else
            for (int h = 1; h <= harmonics; ++h)
                value += std::sin(phase * h) / (h * h);
        // Added to what is already there, which is how overlapping notes mix.
        out[first + i] += static_cast<float>(gain * envelope * value);
    }
}

void AddNoise(Samples& out, double start, double seconds, float gain, double decay, double smoothing)
{
    // A new generator for each call, so all noise layers start from the same sequence and differ
    // just by filter, gain and decay.
    Noise noise;
    auto [first, count] = Span(out, start, seconds);
    float low = 0.0f;
    for (size_t i = 0; i < count; ++i)
    {
        double t = static_cast<double>(i) / kRate;
        // One-pole low-pass: larger smoothing keeps only the rumble.
        low += static_cast<float>((noise.Next() - low) * (1.0 - smoothing));
        double release = std::min(1.0, (seconds - t) / 0.01);
        out[first + i] += static_cast<float>(gain * low * release * std::exp(-decay * t));
    }
}

// A looping tune: bass, chords and a melody over four bars, exactly 8 s long.
Samples MainMusic()
{
    // Half a second per beat, so 16 beats make 8 s or 176400 samples.
    const double beat = 0.5;
    Samples out = Silence(16 * beat);
    // I - vi - IV - V in C, one bar each (semitones from A4).
    const int roots[4] = {-9, -12, -16, -14};
    // Chord notes are lowered an octave when played: 3, 7, 10 sound as -9, -5, -2. The bass takes
    // the roots an octave down too, which keeps it below the chords.
    const int chords[4][3] = {{3, 7, 10}, {0, 3, 7}, {-4, 0, 3}, {-2, 2, 5}};
    const int melody[16] = {15, 14, 12, 10, 12, 15, 17, 15, 12, 10, 8, 10, 7, 10, 12, 14};
    for (int bar = 0; bar < 4; ++bar)
    {
        double barStart = bar * 4 * beat;
        // Each bass note fills 0.45 s of its 0.5 s beat, leaving a short gap that separates
        // repeated notes.
        for (int b = 0; b < 4; ++b)
            AddTone(out, barStart + b * beat, beat * 0.9, NoteHz(roots[bar] - 12), NoteHz(roots[bar] - 12),
                    0.22f, 3.0, 2);
        for (int note : chords[bar])
            AddTone(out, barStart, 4 * beat * 0.98, NoteHz(note - 12), NoteHz(note - 12), 0.07f, 0.4, 3);
    }
    for (int i = 0; i < 16; ++i)
        AddTone(out, i * beat, beat * 0.85, NoteHz(melody[i]), NoteHz(melody[i]), 0.16f, 2.5, 3);
    // Fixes the loop length in case a tone has stretched the buffer. With the present lengths the
    // last one ends at 7.96 s, so nothing is cut.
    out.resize(static_cast<size_t>(16 * beat * kRate));
    return out;
}

Samples Button()
{
    Samples out;
    AddTone(out, 0.0, 0.06, 1400, 1100, 0.5f, 60.0, 2);
    return out;
}

Samples SelectTile()
{
    Samples out;
    AddTone(out, 0.0, 0.1, 880, 1320, 0.45f, 25.0, 2);
    return out;
}

Samples Connect()
{
    Samples out;
    // The second note starts at 0.07 s while the first still sounds, so the two overlap and the
    // clip lasts 0.32 s.
    AddTone(out, 0.0, 0.18, NoteHz(7), NoteHz(7), 0.4f, 12.0, 3);
    AddTone(out, 0.07, 0.25, NoteHz(14), NoteHz(14), 0.35f, 10.0, 3);
    return out;
}

Samples Invalid()
{
    Samples out;
    // Two falling square tones with 30 ms between them; that gap is the zeros Span adds when it
    // grows the buffer.
    AddTone(out, 0.0, 0.1, 180, 160, 0.3f, 8.0, 1, true);
    AddTone(out, 0.13, 0.12, 150, 130, 0.3f, 8.0, 1, true);
    return out;
}

Samples Hint()
{
    Samples out;
    const int notes[3] = {12, 16, 19};
    for (int i = 0; i < 3; ++i)
        AddTone(out, i * 0.08, 0.2, NoteHz(notes[i] + 12), NoteHz(notes[i] + 12), 0.3f, 14.0, 2);
    return out;
}

Samples Shuffle()
{
    Samples out;
    AddNoise(out, 0.0, 0.5, 0.9f, 5.0, 0.85);
    // Four short glides over the noise, each starting 150 Hz above the one before: 500, 650, 800
    // and 950 Hz.
    for (int i = 0; i < 4; ++i)
        AddTone(out, i * 0.1, 0.08, 500 + 150 * i, 700 + 150 * i, 0.15f, 30.0, 1);
    return out;
}

Samples ChangeTile()
{
    Samples out;
    AddTone(out, 0.0, 0.3, 400, 1200, 0.4f, 6.0, 2);
    AddNoise(out, 0.0, 0.15, 0.2f, 20.0, 0.5);
    return out;
}

Samples LevelSuccess()
{
    Samples out;
    // The three arrays are read with one index and must stay the same length. The last note starts
    // at 0.75 s, just where the fourth ends (0.45 + 0.3).
    const int notes[5] = {3, 7, 10, 15, 15};
    const double starts[5] = {0.0, 0.15, 0.3, 0.45, 0.75};
    const double lengths[5] = {0.18, 0.18, 0.18, 0.3, 0.6};
    for (int i = 0; i < 5; ++i)
    {
        AddTone(out, starts[i], lengths[i], NoteHz(notes[i]), NoteHz(notes[i]), 0.3f, 3.0, 4);
        AddTone(out, starts[i], lengths[i], NoteHz(notes[i] - 12), NoteHz(notes[i] - 12), 0.15f, 3.0, 2);
    }
    return out;
}

Samples DiamondHuntOpen()
{
    Samples out;
    AddTone(out, 0.0, 0.5, 1568, 1568, 0.3f, 7.0, 1);
    // A partial at 2.76 times the base is not a whole multiple, which gives a bell-like ring. It
    // lies near 4328 Hz, well below half the sample rate.
    AddTone(out, 0.0, 0.5, 1568 * 2.76, 1568 * 2.76, 0.1f, 12.0, 1);
    AddTone(out, 0.06, 0.44, 2093, 2093, 0.2f, 8.0, 1);
    return out;
}

Samples RocketFly()
{
    Samples out;
    AddNoise(out, 0.0, 0.6, 0.7f, 2.0, 0.7);
    AddTone(out, 0.0, 0.6, 300, 900, 0.2f, 2.0, 2);
    return out;
}

Samples RocketBlast()
{
    Samples out;
    // Smoothing 0.93 moves 7 percent towards the noise per sample and leaves a long rumble; 0.3 on
    // the next line moves 70 percent and gives a short, bright crack.
    AddNoise(out, 0.0, 0.7, 1.0f, 6.0, 0.93);
    AddNoise(out, 0.0, 0.25, 0.5f, 14.0, 0.3);
    AddTone(out, 0.0, 0.4, 90, 45, 0.5f, 8.0, 1);
    return out;
}

// The combo cheer rises a whole tone with each step of the combo.
Samples Inspire(int level)
{
    Samples out;
    // Two semitones per level: level 1 starts at 3 and level 8 at 17. The noise gain below grows
    // as well, from 0.01 to 0.08.
    int base = 3 + 2 * (level - 1);
    const int chord[3] = {0, 4, 7};
    for (int i = 0; i < 3; ++i)
        AddTone(out, i * 0.04, 0.35, NoteHz(base + chord[i]), NoteHz(base + chord[i]), 0.22f, 6.0, 3);
    AddNoise(out, 0.0, 0.2, 0.08f * static_cast<float>(level) / 8.0f, 10.0, 0.4);
    return out;
}

// The name serves as both the file name and the last part of the catalogue key. The function in
// make is not run until main writes the clip, so the clips are not all held in memory together.
struct Clip
{
    std::string name;
    const char* label;
    std::function<Samples()> make;
};

std::vector<Clip> Clips()
{
    std::vector<Clip> clips = {
        {"main", "music", MainMusic},
        {"button", "sound", Button},
        {"change_tile", "sound", ChangeTile},
        {"connect", "sound", Connect},
        {"hint", "sound", Hint},
        {"invalid", "sound", Invalid},
        {"level_success", "sound", LevelSuccess},
        {"shuffle", "sound", Shuffle},
        {"select_tile", "sound", SelectTile},
        {"diamond_hunt_open", "sound", DiamondHuntOpen},
        {"rocket_fly", "sound", RocketFly},
        {"rocket_blast", "sound", RocketBlast},
    };
    // The level is captured by value because the function is called after this loop has ended.
    for (int level = 1; level <= 8; ++level)
        clips.push_back({"inspire" + std::to_string(level), "sound", [level] { return Inspire(level); }});
    return clips;
}

// Writes the lowest byte first whatever the byte order of the machine: 22050 is 0x5622 and comes
// out as 22 56 00 00.
void PutLe(std::string& out, uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out += static_cast<char>((value >> (8 * i)) & 0xff);
}

std::string EncodeWav(const Samples& samples)
{
    // Scaling by the peak means the gains above set the balance inside a clip, not its loudness
    // against other clips. An all-zero clip gets scale 0, which avoids a division by zero.
    float peak = 0.0f;
    for (float s : samples)
        peak = std::max(peak, std::fabs(s));
    // Normalised to just under full scale.
    float scale = peak > 0.0f ? 0.89f / peak : 0.0f;
    uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
    std::string out = "RIFF";
    // The 36 counts the header bytes after this field: 4 for WAVE, 24 for the fmt chunk and 8 for
    // the data chunk's own header. The 8 s tune gives 352800 + 36.
    PutLe(out, 36 + dataBytes, 4);
    out += "WAVEfmt ";
    PutLe(out, 16, 4);
    PutLe(out, 1, 2); // PCM
    PutLe(out, 1, 2); // mono
    PutLe(out, kRate, 4);
    // Bytes per second, then bytes per sample frame; both follow from one channel of two bytes and
    // must change with the format.
    PutLe(out, kRate * 2, 4);
    PutLe(out, 2, 2);
    PutLe(out, 16, 2);
    out += "data";
    PutLe(out, dataBytes, 4);
    for (float s : samples)
    {
        // With a peak of 0.5 the scale is 1.78, so the loudest sample becomes 0.89 and is stored
        // as 29163.
        auto value = static_cast<int16_t>(std::lround(std::clamp(s * scale, -1.0f, 1.0f) * 32767.0f));
        PutLe(out, static_cast<uint16_t>(value), 2);
    }
    return out;
}

bool WriteFile(const std::filesystem::path& file, const std::string& bytes)
{
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Flushing before the check brings out errors that buffering would hide until the file is
    // closed. A file that could not be opened also gives false here.
    return static_cast<bool>(out.flush());
}
} // namespace

int main(int argc, char** argv)
{
    std::vector<std::string> operands;
    Tools::CommandLine commandLine("soundgen",
                                   "ASSETS_DIR\n"
                                   "Writes the game's music and sound effects as WAV files into\n"
                                   "ASSETS_DIR/sounds and lists them in ASSETS_DIR/catalogue.d/sounds.json.");
    commandLine.Operands(operands);
    if (auto done = commandLine.Parse(argc, argv))
        return *done;
    if (operands.size() != 1)
        return commandLine.Refuse("one assets folder is needed");
    std::filesystem::path assets = operands.front();
    std::error_code ec;
    // The error code is not looked at: a folder that could not be made shows up as a failed write
    // below.
    std::filesystem::create_directories(assets / "sounds", ec);
    std::filesystem::create_directories(assets / "catalogue.d", ec);

    std::string fragment = "{\n  \"assets\": {\n";
    auto clips = Clips();
    for (size_t i = 0; i < clips.size(); ++i)
    {
        const Clip& clip = clips[i];
        if (!WriteFile(assets / "sounds" / (clip.name + ".wav"), EncodeWav(clip.make())))
        {
            std::fprintf(stderr, "soundgen: cannot write %s.wav\n", clip.name.c_str());
            return 1;
        }
        // The label is a plain character pointer, so it is turned into a string to compare the
        // text and not the address.
        const char* prefix = std::string(clip.label) == "music" ? "Music/" : "Sounds/";
        // Names go into the JSON unescaped, so clip names must not hold quotes or backslashes. The
        // last entry gets no comma, as JSON allows none there.
        fragment += "    \"" + std::string(prefix) + clip.name + "\": {\"path\": \"sounds/" + clip.name +
                    ".wav\", \"labels\": [\"" + clip.label + "\"]}" + (i + 1 < clips.size() ? ",\n" : "\n");
    }
    fragment += "  }\n}\n";
    // Written last: the build treats the fragment as the sign that every clip is there.
    if (!WriteFile(assets / "catalogue.d" / "sounds.json", fragment))
    {
        std::fprintf(stderr, "soundgen: cannot write the catalogue fragment\n");
        return 1;
    }
    return 0;
}
