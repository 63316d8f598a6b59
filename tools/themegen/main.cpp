// themegen: writes the board background themes at build time (themegen --help): the packaged
// catalogue with the digests of every download, the packaged themes' templates and pictures,
// the packaged thumbnails, and for every other theme its bundle and thumbnail at the content
// server's paths. The same input gives the same bytes on every build.
#include "Baker.h"
#include "CommandLine.h"
#include "Engine/Assets/Bundle.h"
#include "Engine/Assets/BundleWriter.h"
#include "ThemeArt.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <SDL2/SDL_ttf.h>
#include <filesystem>
#include <fmt/core.h>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace
{
namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

// A bundle the phone downloads over a mobile network stays well below this.
constexpr size_t kMaxBundleBytes = 2 * 1024 * 1024;

struct Theme
{
    // Names the theme's files and its template, and also seeds its pictures through Make, so a new
    // id moves the decorations as well.
    int id;
    int lockType; // 1 level, 2 coin, 3 ad
    // Read together with lockType: 70003 has type 1 and value 30, a level, while 70104 has type 2
    // and value 100, in coins.
    int lockValue;
    ThemeLook look;
};

// A style needs at least one theme, because Generate takes the first without a check, and at most
// ten titles, one for each entry of kLanguages.
struct Style
{
    const char* id;
    // en, zh_t, ja, ko, fr, de, ru, it, pt, es
    std::vector<const char*> title;
    std::vector<Theme> themes;
};

Theme Make(int id, int lockType, int lockValue, uint32_t top, uint32_t bottom,
           std::vector<std::string> glyphs, bool clip)
{
    // The id doubles as the seed, so themes with the same glyphs still get different placements.
    return {id, lockType, lockValue, ThemeLook{top, bottom, std::move(glyphs), clip, uint32_t(id)}};
}

// Four styles of four themes; the first two ship inside the game. Level themes are won within
// the level file's 240 levels.
std::vector<Style> Catalogue()
{
    // The order here is the order of the written configuration. Ids must be unique across styles,
    // since files are named by id alone and a repeated one would overwrite the earlier theme's.
    return {
        {"style_spring",
         {"Spring", "春天", "春", "봄", "Printemps", "Frühling", "Весна", "Primavera", "Primavera",
          "Primavera"},
         {Make(70001, 1, 1, 0xA8E6A1, 0x3E8E5A, {"🌸", "🌷", "🌱"}, false),
          Make(70002, 1, 10, 0xFFD1DC, 0xC9729B, {"🌸", "🦋", "🌼"}, true),
          Make(70003, 1, 30, 0xCDEFB0, 0x5C9E3F, {"🌿", "🐞", "🌻"}, false),
          Make(70004, 3, 1, 0xF9E79F, 0x7DCEA0, {"🌷", "🐝", "🌈"}, true)}},
        {"style_summer",
         {"Summer", "夏天", "夏", "여름", "Été", "Sommer", "Лето", "Estate", "Verão", "Verano"},
         {Make(70101, 1, 50, 0x87CEEB, 0x1E6FA8, {"🌞", "🌊", "🐚"}, false),
          Make(70102, 1, 70, 0xFFE29A, 0xF08A5D, {"🍉", "🌴", "🦀"}, false),
          Make(70103, 1, 90, 0x74EBD5, 0x2A7F9E, {"🐠", "🐬", "🐙"}, true),
          Make(70104, 2, 100, 0xFDC830, 0xF37335, {"🌺", "🍹", "🌞"}, true)}},
        {"style_autumn",
         {"Autumn", "秋天", "秋", "가을", "Automne", "Herbst", "Осень", "Autunno", "Outono", "Otoño"},
         {Make(70201, 1, 110, 0xF6D365, 0xC0642B, {"🍁", "🍂", "🍄"}, false),
          Make(70202, 1, 130, 0xE8B07A, 0x8A4B2A, {"🌰", "🦔", "🍂"}, false),
          Make(70203, 1, 150, 0xD4A373, 0x6B3E26, {"🎃", "🍁", "🌾"}, false),
          Make(70204, 2, 200, 0xF2994A, 0x9B2C2C, {"🍁", "🍂", "🦊"}, true)}},
        {"style_winter",
         {"Winter", "冬天", "冬", "겨울", "Hiver", "Winter", "Зима", "Inverno", "Inverno", "Invierno"},
         {Make(70301, 1, 170, 0xE0F0FF, 0x7FA7D6, {"⛄", "🌲", "🧣"}, false),
          Make(70302, 1, 190, 0xC9D6FF, 0x5A6FA8, {"🎄", "🦌", "🧤"}, false),
          Make(70303, 1, 210, 0xD7E9F7, 0x3B5998, {"🐧", "🌟", "🧊"}, true),
          Make(70304, 2, 300, 0xB8C6DB, 0x2C3E50, {"🏔", "🎿", "🧊"}, true)}},
    };
}

// Decides which way a theme takes in Generate: packaged ones go to the asset folder and the
// catalogue, the others become a bundle with digests. An id added here moves its theme from one to
// the other.
bool IsPackaged(int id)
{
    return id == 70001 || id == 70002;
}

Json Stretch()
{
    // Anchors on opposite corners with no offset and no extra size make the rect fill its parent.
    // The inner pairs stay arrays because they start with a number; a list of pairs that start
    // with strings becomes an object.
    return Json{{"anchorMin", {0, 0}}, {"anchorMax", {1, 1}}, {"pos", {0, 0}}, {"size", {0, 0}}};
}

// The background template; pictures are named under prefix (the bundle's own entries, or a
// packaged folder).
Json Template(const Theme& theme, const ThemePictures& pictures, const std::string& prefix)
{
    // prefix is joined to the names as it stands, so a folder must end in a slash: "Themes/70001/"
    // gives "Themes/70001/bg.png", and an empty prefix gives "bg.png". The names have to match
    // those from Files.
    Json root{
        {"name", std::to_string(theme.id)},
        {"rect", Stretch()},
        {"components",
         Json::array({Json{{"type", "Image"}, {"sprite", prefix + "bg.png"}, {"raycastTarget", false}}})},
        {"children", Json::array()}};
    for (size_t i = 0; i < pictures.decorations.size(); ++i)
    {
        // Worked out again from the look, not stored with the pictures. It agrees with the
        // thumbnail because decoration i was drawn from glyph i and PlacementOf depends only on
        // the look and the index.
        const ThemeArt::Placement at = ThemeArt::PlacementOf(theme.look, i);
        Json components = Json::array({Json{{"type", "Image"},
                                            {"sprite", fmt::format("{}deco{}.png", prefix, i)},
                                            {"color", "#FFFFFFD9"},
                                            {"raycastTarget", false}}});
        if (i == 0)
            components.push_back(Json{{"type", "RotateSelf"}, {"Speed", 12}});
        // Both anchors are the same point, so the rect does not stretch with its parent and size
        // alone gives its extent.
        root["children"].push_back(Json{
            {"name", fmt::format("Deco{}", i)},
            {"rect",
             Json{{"anchorMin", {at.x, at.y}}, {"anchorMax", {at.x, at.y}}, {"size", {at.size, at.size}}}},
            {"components", components}});
    }
    // Draw leaves the frames empty unless the look asks for a clip and has glyphs. The url names
    // the folder that holds 0.png to 15.png; 16 frames at 8 per second make a loop of two seconds.
    if (!pictures.clipFrames.empty())
    {
        // The first frame stands on the image until the player has prepared the clip.
        root["children"].push_back(Json{{"name", "Clip"},
                                        {"rect", Stretch()},
                                        {"components", Json::array({Json{{"type", "Image"},
                                                                         {"sprite", prefix + "clip/0.png"},
                                                                         {"raycastTarget", false}},
                                                                    Json{{"type", "VideoPlayer"},
                                                                         {"url", prefix + "clip"},
                                                                         {"frameRate", 8},
                                                                         {"isLooping", true},
                                                                         {"playOnAwake", false}}})}});
    }
    return root;
}

bool WriteFile(const fs::path& file, const std::string& bytes)
{
    std::error_code ec;
    // A failure here is not reported by itself: the file then cannot be opened, and the stream
    // check below catches it.
    fs::create_directories(file.parent_path(), ec);
    // Binary mode keeps line endings from being translated, so the file holds the very bytes whose
    // digest Generate records.
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << bytes;
    if (!out)
    {
        fmt::print(stderr, "themegen: cannot write {}\n", file.string());
        return false;
    }
    return true;
}

// The named pictures of a theme: "bg.png", "deco<i>.png", "clip/<n>.png".
std::vector<std::pair<std::string, std::string>> Files(const ThemePictures& pictures)
{
    // These names are used both as file names under a packaged folder and as bundle entries, so a
    // change here needs the same change in Template.
    std::vector<std::pair<std::string, std::string>> files{{"bg.png", pictures.background}};
    for (size_t i = 0; i < pictures.decorations.size(); ++i)
        files.emplace_back(fmt::format("deco{}.png", i), pictures.decorations[i]);
    for (size_t n = 0; n < pictures.clipFrames.size(); ++n)
        files.emplace_back(fmt::format("clip/{}.png", n), pictures.clipFrames[n]);
    return files;
}

struct Output
{
    fs::path assets;
    fs::path content;
    // Filled by WritePackaged one theme at a time and written once at the end of Generate. Ordered
    // JSON keeps the entries in the order they were added, which keeps the output repeatable.
    Json catalogue = Json::object();
};

bool WritePackaged(const Theme& theme, const ThemePictures& pictures, Output& out)
{
    // Ends in a slash because it serves both as a path and as the prefix for Template.
    const std::string folder = fmt::format("Themes/{}/", theme.id);
    for (const auto& [name, bytes] : Files(pictures))
    {
        if (!WriteFile(out.assets / folder / name, bytes))
            return false;
    }
    const std::string templatePath = fmt::format("{}{}.json", folder, theme.id);
    const std::string thumbnailPath = fmt::format("Themes/Thumbnails/{}.png", theme.id);
    // The catalogue maps an asset's name to a path relative to the asset folder, so out.assets is
    // added only when writing. The .prefab name of 70001 leads to Themes/70001/70001.json.
    out.catalogue[fmt::format("Assets/ABAssets/ThemeAssets/{}.prefab", theme.id)] =
        Json{{"path", templatePath}, {"labels", Json::array()}};
    out.catalogue[fmt::format("Themes/Thumbnails/{}", theme.id)] =
        Json{{"path", thumbnailPath}, {"labels", Json::array({"theme_thumbnail"})}};
    return WriteFile(out.assets / templatePath, Template(theme, pictures, folder).dump(1)) &&
           WriteFile(out.assets / thumbnailPath, pictures.thumbnail);
}

// The bundle's bytes, or empty after a message.
std::string BuildBundle(const Theme& theme, const ThemePictures& pictures)
{
    Engine::BundleWriter writer;
    // The template's entry is the bare id, and its empty prefix makes its sprites point at the
    // entries added below.
    writer.Add(std::to_string(theme.id), Template(theme, pictures, "").dump());
    for (const auto& [name, bytes] : Files(pictures))
        writer.Add(name, bytes);
    std::string bundle = writer.Build();
    // The limit itself is refused: 2097152 bytes fail and 2097151 pass. The empty string returned
    // is what Generate takes as failure.
    if (bundle.size() >= kMaxBundleBytes)
    {
        fmt::print(stderr, "themegen: the bundle of {} is {} bytes, over the limit\n", theme.id,
                   bundle.size());
        return {};
    }
    return bundle;
}

// Returns the process exit code and stops at the first failure. Files written before that stay on
// disk, but the configuration and catalogue come last, so they are not written for a run whose
// pictures or bundles failed.
int Generate(Output& out, Baker& baker)
{
    ThemeArt art(baker);
    Json styles = Json::array();
    Json headers = Json::object();
    for (const Style& style : Catalogue())
    {
        // The header shows the style's first theme.
        std::string header;
        const std::string headerPath = fmt::format("Themes/Styles/{}.png", style.id);
        if (!art.DrawHeader(style.themes.front().look, header) || !WriteFile(out.assets / headerPath, header))
            return 1;
        headers[style.id] = headerPath;
        static const char* const kLanguages[] = {"en", "zh_t", "ja", "ko", "fr",
                                                 "de", "ru",   "it", "pt", "es"};
        Json title = Json::object();
        // Titles and languages are matched by position only, so a title left out in the middle
        // would shift the later ones to the wrong language.
        for (size_t i = 0; i < style.title.size(); ++i)
            title[kLanguages[i]] = style.title[i];
        Json items = Json::array();
        for (const Theme& theme : style.themes)
        {
            ThemePictures pictures;
            if (!art.Draw(theme.look, pictures))
                return 1;
            // Six padded hex digits keep leading zeros in the colour: 0x1E6FA8 becomes "#1E6FA8".
            Json item{{"id", theme.id},
                      {"lock_type", theme.lockType},
                      {"lock_value", theme.lockValue},
                      {"banner_color", fmt::format("#{:06X}", theme.look.bottom)},
                      {"music", ""}};
            if (IsPackaged(theme.id))
            {
                if (!WritePackaged(theme, pictures, out))
                    return 1;
            }
            else
            {
                const std::string bundle = BuildBundle(theme, pictures);
                if (bundle.empty())
                    return 1;
                const fs::path bundleFile = out.content / "theme_156" / "Android" / std::to_string(theme.id);
                const fs::path thumbnailFile =
                    out.content / "theme" / "Thumbnails" / (std::to_string(theme.id) + ".png");
                if (!WriteFile(bundleFile, bundle) || !WriteFile(thumbnailFile, pictures.thumbnail))
                    return 1;
                // Both digests are taken from the same strings that were just written, so they
                // match the files byte for byte. Packaged items carry neither field.
                item["asset_sha256"] = Engine::Bundle::Sha256Hex(bundle);
                item["thumbnail_sha256"] = Engine::Bundle::Sha256Hex(pictures.thumbnail);
            }
            items.push_back(item);
        }
        styles.push_back(Json{{"id", style.id}, {"title_il", title}, {"items", items}});
    }
    // The configuration files are catalogued too, and these paths must agree with the ones written
    // below.
    out.catalogue["ThemeConfig"] = Json{{"path", "config/ThemeConfig.json"}, {"labels", Json::array()}};
    out.catalogue["ThemeStyleConfig"] =
        Json{{"path", "config/ThemeStyleConfig.json"}, {"labels", Json::array({"game_config"})}};
    // The && chain stops at the first failed write, so the catalogue fragment appears only after
    // both files it names.
    const bool written =
        WriteFile(out.assets / "config" / "ThemeConfig.json", Json{{"items", styles}}.dump(1)) &&
        WriteFile(out.assets / "config" / "ThemeStyleConfig.json", headers.dump(1)) &&
        WriteFile(out.assets / "catalogue.d" / "themes.json", Json{{"assets", out.catalogue}}.dump(1));
    return written ? 0 : 1;
}
} // namespace

int main(int argc, char** argv)
{
    std::string emojiFont;
    Output out;
    std::string assets;
    std::string content;
    Tools::CommandLine commandLine(
        "themegen",
        "--emoji-font PATH --assets DIR --content DIR\n"
        "Writes the theme catalogue, the packaged themes and their catalogue fragment under the\n"
        "asset folder DIR, and every other theme's bundle and thumbnail under the content folder\n"
        "(theme_156/Android/<id>, theme/Thumbnails/<id>.png).");
    commandLine.Text("--emoji-font", emojiFont).Text("--assets", assets).Text("--content", content);
    if (auto code = commandLine.Parse(argc, argv))
        return *code;
    // Checked after parsing, so an option left out and one given an empty value are refused alike,
    // before anything is written.
    if (emojiFont.empty() || assets.empty() || content.empty())
        return commandLine.Refuse("--emoji-font, --assets and --content are all needed");
    out.assets = assets;
    out.content = content;

    // The hint has to come before SDL_Init. No subsystem is asked for, as surfaces work in plain
    // memory, so the tool can run on a build machine without a display.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    // IMG_Init returns the formats that are ready as bits, not an error code, so the PNG bit is
    // tested. SDL_GetError serves all three calls, since the two add-on libraries report through
    // it.
    if (SDL_Init(0) != 0 || TTF_Init() != 0 || (IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0)
    {
        fmt::print(stderr, "themegen: cannot start SDL: {}\n", SDL_GetError());
        return 1;
    }
    // The key must be the font name that ThemeArt passes to RenderGlyph, "emoji".
    Baker baker({{"emoji", emojiFont}});
    // The code is kept instead of returned at once, so the libraries are shut down after a failure
    // too.
    const int code = Generate(out, baker);
    IMG_Quit();
    TTF_Quit();
    SDL_Quit();
    return code;
}
