/*
 * Checks that a bundle built by the writer reads back byte for byte, and that a damaged one is
 * refused as a whole. The tests rely on the file layout: 12 bytes of magic and version, a 4-byte
 * little-endian manifest length, the JSON manifest, then the data region. Helpers cut a good
 * bundle at those offsets and put it together again with a changed manifest. Each kind of damage
 * is one row in a table, run through the same checks.
 */
#include "Engine/Assets/Bundle.h"

#include "Engine/Assets/BundleWriter.h"
#include "Support/LogCapture.h"
#include "Support/TempDir.h"

#include <cstring>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using Engine::Bundle;
using Engine::BundleWriter;
using EngineTest::LogCapture;

namespace
{
// Builds the good bundle that the damage cases start from: a JSON entry of 18 bytes, a binary one
// of 11 and an empty one. The checks are EXPECT because a fatal ASSERT returns without a value,
// which does not compile in a function returning a string.
std::string SampleBundle()
{
    BundleWriter writer;
    EXPECT_TRUE(writer.Add("ThemeBg_70003.json", R"({"name":"ThemeBg"})"));
    // The explicit length keeps the zero byte and what follows it; without it the string would end
    // at the zero.
    EXPECT_TRUE(writer.Add("pictures/bg.png", std::string("\x89PNG\r\n\x1a\n\0\1\2", 11)));
    EXPECT_TRUE(writer.Add("empty.txt", ""));
    return writer.Build();
}

// Replaces the manifest, keeping the data region.
std::string WithManifest(const std::string& bundle, const std::string& manifest)
{
    // The length field sits at byte 12 and the manifest starts at 16, so the old manifest's size
    // tells where the data region begins.
    uint32_t oldSize = 0;
    std::memcpy(&oldSize, bundle.data() + 12, 4);
    std::string out = bundle.substr(0, 12);
    // Writes the new length lowest byte first. A manifest of 300 bytes (0x12C) gives 2C 01 00 00.
    for (int i = 0; i < 4; ++i)
        out += static_cast<char>((manifest.size() >> (8 * i)) & 0xff);
    return out + manifest + bundle.substr(16 + oldSize);
}

// Parses the manifest so a damage case can edit one field and pass the result to WithManifest. It
// expects an intact bundle: parse throws on text that is not JSON.
nlohmann::json ManifestOf(const std::string& bundle)
{
    uint32_t size = 0;
    std::memcpy(&size, bundle.data() + 12, 4);
    return nlohmann::json::parse(bundle.substr(16, size));
}
} // namespace

TEST(BundleTest, RoundTripsThroughAFile)
{
    EngineTest::TempDir dir;
    BundleWriter writer;
    ASSERT_TRUE(writer.Add("ThemeBg_70003.json", R"({"name":"ThemeBg"})"));
    ASSERT_TRUE(writer.Add("pictures/bg.png", std::string("\x89PNG\0\1", 6)));
    // The test never creates the theme folder, so WriteTo has to make missing parent folders
    // itself.
    ASSERT_TRUE(writer.WriteTo(dir / "theme" / "70003_asset"));

    auto bundle = Bundle::Open(dir / "theme" / "70003_asset");
    ASSERT_TRUE(bundle.has_value());
    // Fatal, because the entries are indexed below. They keep the order in which they were added.
    ASSERT_EQ(bundle->Entries().size(), 2u);
    EXPECT_EQ(bundle->Entries()[1].name, "pictures/bg.png");
    EXPECT_EQ(bundle->Read("ThemeBg_70003.json"), R"({"name":"ThemeBg"})");
    EXPECT_EQ(bundle->Read("pictures/bg.png"), std::string_view("\x89PNG\0\1", 6));
    // An unknown name gives an empty optional, which stays distinct from an entry with no bytes.
    EXPECT_FALSE(bundle->Read("missing").has_value());
    EXPECT_EQ(bundle->Entries()[0].sha256, Bundle::Sha256Hex(R"({"name":"ThemeBg"})"));
}

TEST(BundleTest, WriterRefusesUnsafeAndRepeatedNames)
{
    BundleWriter writer;
    EXPECT_TRUE(writer.Add("a/b.json", "{}"));
    EXPECT_FALSE(writer.Add("a/b.json", "{}"));
    for (const char* name :
         {"", "/etc/passwd", "../up.json", "a/../b", "a//b", "a/./b", "a\\b", "line\nbreak", "dir/"})
        EXPECT_FALSE(writer.Add(name, "x")) << name;
    // One name was accepted and ten adds refused, the repeat and the nine bad names. A refused add
    // must leave no trace in the writer.
    EXPECT_EQ(writer.Count(), 1u);
}

// One way to spoil a bundle. The function takes the good bytes by const reference and returns a
// changed copy, so the cases cannot affect each other.
struct DamageCase
{
    const char* name;
    // A plain function pointer is enough because the lambdas in the table capture nothing.
    std::string (*damage)(const std::string& bundle);
};

TEST(BundleTest, TamperedTruncatedOrMalformedBundlesAreRejected)
{
    const DamageCase cases[] = {
        {"flipped data byte",
         [](const std::string& b)
         {
             std::string out = b;
             // Flips one bit near the end, inside the data region. Lengths and manifest stay
             // right, so it is the entry's digest that gives the change away.
             out[out.size() - 3] ^= 0x40;
             return out;
         }},
        {"truncated data", [](const std::string& b) { return b.substr(0, b.size() - 4); }},
        {"truncated manifest", [](const std::string& b) { return b.substr(0, 40); }},
        {"truncated header", [](const std::string& b) { return b.substr(0, 10); }},
        {"wrong magic",
         [](const std::string& b)
         {
             std::string out = b;
             out[0] = 'X';
             return out;
         }},
        {"unknown version",
         [](const std::string& b)
         {
             std::string out = b;
             // Byte 8 is the lowest byte of the version, straight after the eight magic bytes.
             out[8] = 2;
             return out;
         }},
        {"manifest length past the end",
         [](const std::string& b)
         {
             std::string out = b;
             // Byte 15 is the highest byte of the manifest length, so the header now claims more
             // than two billion bytes.
             out[15] = 0x7f;
             return out;
         }},
        {"manifest not json", [](const std::string& b) { return WithManifest(b, "{\"entries\": [ nope"); }},
        {"entry offset overflows",
         [](const std::string& b)
         {
             auto m = ManifestOf(b);
             // The largest 64-bit value. Adding the entry's size of 18 wraps round to 17, which
             // would pass a plain "offset + size fits" test, so the reader must compare without
             // overflowing.
             m["entries"][0]["offset"] = 18446744073709551615ull;
             return WithManifest(b, m.dump());
         }},
        {"entry size past the data",
         [](const std::string& b)
         {
             auto m = ManifestOf(b);
             m["entries"][1]["size"] = 100000;
             return WithManifest(b, m.dump());
         }},
        {"negative size",
         [](const std::string& b)
         {
             auto m = ManifestOf(b);
             // Converted to unsigned, -1 becomes a huge size, so the sign has to be looked at
             // before the number is used.
             m["entries"][1]["size"] = -1;
             return WithManifest(b, m.dump());
         }},
        {"escaping name",
         [](const std::string& b)
         {
             auto m = ManifestOf(b);
             m["entries"][0]["name"] = "../../.bashrc";
             return WithManifest(b, m.dump());
         }},
        {"duplicate name",
         [](const std::string& b)
         {
             auto m = ManifestOf(b);
             m["entries"][2] = m["entries"][0];
             return WithManifest(b, m.dump());
         }},
        {"manifest nested past the limit",
         [](const std::string& b)
         {
             // The brackets balance, so the text is valid JSON. Following 50000 levels by
             // recursion could exhaust the stack, hence a depth limit.
             return WithManifest(b, R"({"entries": [], "x": )" + std::string(50000, '[') +
                                        std::string(50000, ']') + "}");
         }},
        {"overlapping entries",
         [](const std::string& b)
         {
             // The second entry repeats the first one's bytes: each alone would pass its digest.
             auto m = ManifestOf(b);
             m["entries"][1]["offset"] = m["entries"][0]["offset"];
             m["entries"][1]["size"] = m["entries"][0]["size"];
             m["entries"][1]["sha256"] = m["entries"][0]["sha256"];
             return WithManifest(b, m.dump());
         }},
        {"digest swapped",
         [](const std::string& b)
         {
             auto m = ManifestOf(b);
             // Both digests remain well formed and both occur in the bundle, so checking each
             // against its own entry's bytes is what finds the swap.
             std::swap(m["entries"][0]["sha256"], m["entries"][1]["sha256"]);
             return WithManifest(b, m.dump());
         }},
    };
    const std::string good = SampleBundle();
    // Shows that the undamaged bundle opens; otherwise the rejections below would prove nothing.
    ASSERT_TRUE(Bundle::FromBytes(good, "good").has_value());
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        LogCapture log;
        EXPECT_FALSE(Bundle::FromBytes(c.damage(good), "theme/70003_asset").has_value());
        // One problem gives one log line, and that line names the bundle that was passed in. The
        // assert is fatal because the next line reads element 0.
        ASSERT_EQ(log.Problems().size(), 1u);
        EXPECT_NE(log.Problems()[0].find("theme/70003_asset"), std::string::npos);
    }
}
