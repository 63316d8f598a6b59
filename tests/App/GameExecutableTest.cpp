// The game executable run as a player (or CI) runs it: headless, a few frames, a screenshot.
#include "Support/GameRunner.h"
#include "Support/TempDir.h"

#include <SDL2/SDL_image.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace
{
using TestSupport::RunGame;

// Runs the game through RunGame with command-line arguments and judges it from outside, by its
// exit code and by the picture it leaves in a temporary folder. The first test decodes that
// picture to 32-bit pixels, which Pixel needs since it steps in whole words (pitch / 4), and
// counts strongly coloured samples. The second looks at exit codes alone: 2 for bad arguments, 0
// for help, 1 when the screenshot cannot be written.
uint32_t Pixel(SDL_Surface* surface, int x, int y)
{
    return static_cast<const uint32_t*>(surface->pixels)[y * surface->pitch / 4 + x];
}

TEST(GameExecutable, HeadlessRunWritesAScreenshotWithColouredEmojiAndText)
{
    EngineTest::TempDir dir;
    std::string shot = (dir / "out.png").string();
    ASSERT_EQ(
        RunGame({"--headless", "--frames", "5", "--screenshot", shot, "--data-dir", (dir / "data").string()}),
        0);
    SDL_Surface* loaded = IMG_Load(shot.c_str());
    ASSERT_NE(loaded, nullptr);
    // IMG_Load may give another pixel layout; the shifts below hold only for ARGB8888.
    SDL_Surface* picture = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    EXPECT_EQ(picture->w, 540);
    EXPECT_EQ(picture->h, 960);

    // The placeholder shows coloured emoji (yellows, reds, blues) and coloured title text: count
    // clearly saturated colours of each kind.
    int yellow = 0, red = 0, blue = 0;
    std::set<uint32_t> colours;
    for (int y = 0; y < picture->h; y += 2)
        for (int x = 0; x < picture->w; x += 2)
        {
            uint32_t p = Pixel(picture, x, y);
            int r = p >> 16 & 0xff, g = p >> 8 & 0xff, b = p & 0xff;
            // Drops alpha and the two low bits of each channel, so near-equal shades count once:
            // 0xff0a0b0c becomes 0x08080c.
            colours.insert(p & 0xfcfcfc);
            yellow += r > 200 && g > 160 && b < 90;
            red += r > 170 && g < 80 && b < 80;
            blue += b > 200 && r < 150 && g > 150;
        }
    SDL_FreeSurface(picture);
    EXPECT_GT(yellow, 200);
    EXPECT_GT(red, 200);
    EXPECT_GT(blue, 50);
    EXPECT_GT(colours.size(), 500u);
}

TEST(GameExecutable, BadOptionsAndUnwritableScreenshotsFail)
{
    EngineTest::TempDir dir;
    EXPECT_EQ(RunGame({"--frames"}), 2);
    EXPECT_EQ(RunGame({"--frames", "many"}), 2);
    EXPECT_EQ(RunGame({"--wat"}), 2);
    EXPECT_EQ(RunGame({"--help"}), 0);
    // Nothing creates missing/dir, so the run itself is valid and only the save fails.
    EXPECT_EQ(RunGame({"--headless", "--frames", "1", "--data-dir", (dir / "data").string(), "--screenshot",
                       (dir / "missing/dir/out.png").string()}),
              1);
}
} // namespace
