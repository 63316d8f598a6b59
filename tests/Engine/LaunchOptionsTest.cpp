/*
 * Feeds argument lists to the command line parser and checks the values read, the defaults, and
 * that unusable input gives no options but an error text.
 */
#include "Engine/LaunchOptions.h"

#include <gtest/gtest.h>
#include <vector>

namespace
{
using Engine::LaunchOptions;

std::optional<LaunchOptions> Parse(std::vector<const char*> args, std::string* error = nullptr)
{
    // The parser expects argv as main receives it, with the program name first. The list is taken
    // by value, so the caller's copy stays as it was.
    args.insert(args.begin(), "quorvelantix");
    return LaunchOptions::Parse(int(args.size()), args.data(), error);
}

TEST(LaunchOptions, ReadsEveryOption)
{
    auto options = Parse({"--headless", "--frames", "5", "--data-dir", "/tmp/d", "--screenshot", "s.png",
                          "--content-host", "http://127.0.0.1:8080", "--store-file", "/tmp/store.json"});
    ASSERT_TRUE(options);
    EXPECT_TRUE(options->headless);
    EXPECT_EQ(options->frames, 5);
    EXPECT_EQ(options->dataDir, "/tmp/d");
    EXPECT_EQ(options->screenshot, "s.png");
    EXPECT_EQ(options->contentHost, "http://127.0.0.1:8080");
    EXPECT_EQ(options->storeFile, "/tmp/store.json");

    auto defaults = Parse({});
    ASSERT_TRUE(defaults);
    EXPECT_FALSE(defaults->headless);
    EXPECT_EQ(defaults->frames, 0);
}

TEST(LaunchOptions, RejectsWhatItCannotUse)
{
    // Covers missing values, a negative count, trailing text after a number, an unknown option and
    // a bare word.
    const std::vector<std::vector<const char*>> cases = {
        {"--frames"},     {"--frames", "-1"}, {"--frames", "3x"}, {"--frames", ""}, {"--data-dir"},
        {"--screenshot"}, {"--content-host"}, {"--fullscreen"},   {"headless"},     {"--store-file"},
    };
    for (const auto& args : cases)
    {
        // Fresh for each row, so an earlier message cannot satisfy the check.
        std::string error;
        EXPECT_FALSE(Parse(args, &error)) << args[0];
        EXPECT_FALSE(error.empty()) << args[0];
    }
}
} // namespace
