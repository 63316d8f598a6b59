// atlasbaker: bakes sprite atlases from fonts and shapes (atlasbaker --help).
#include "Baker.h"
#include "CommandLine.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>
#include <cstring>
#include <filesystem>
#include <fmt/core.h>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace
{
// The catalogue fragment: key "Atlases/<name>" for each atlas JSON, labelled "atlas", with paths
// relative to the asset root (the folder above the catalogue.d folder).
bool WriteCatalogue(const std::string& file, const std::string& outDir, const std::vector<std::string>& names)
{
    namespace fs = std::filesystem;
    // Two steps up from the fragment give the asset root: for "assets/catalogue.d/ui.json" it is
    // "assets".
    fs::path root = fs::path(file).parent_path().parent_path();
    fs::create_directories(fs::path(file).parent_path());
    std::ofstream out(file, std::ios::trunc);
    out << "{\n  \"assets\": {\n";
    for (size_t i = 0; i < names.size(); ++i)
    {
        // With outDir "assets/atlases" and root "assets", the atlas "ui_icons" is listed as
        // "atlases/ui_icons.json". generic_string below keeps forward slashes on Windows too.
        fs::path json = fs::relative(fs::path(outDir) / (names[i] + ".json"), root);
        out << fmt::format("    \"Atlases/{}\": {{\"path\": \"{}\", \"labels\": [\"atlas\"]}}{}\n", names[i],
                           json.generic_string(), i + 1 < names.size() ? "," : "");
    }
    out << "  }\n}\n";
    // Stream errors stick, so this one test also catches a file that could not be opened.
    if (!out)
    {
        fmt::print(stderr, "atlasbaker: cannot write {}\n", file);
        return false;
    }
    return true;
}
} // namespace

int main(int argc, char** argv)
{
    std::map<std::string, std::string> fonts;
    std::string outDir;
    std::string catalogue;
    std::vector<std::string> descriptions;
    Tools::CommandLine commandLine(
        "atlasbaker", "--font KEY=PATH ... --out DIR [--catalogue FILE] DESCRIPTION.json ...\n"
                      "Bakes the sprites of each description into DIR/<name>.png and .json with the fonts\n"
                      "named by KEY, and lists the atlases in the catalogue fragment FILE.");
    commandLine
        .Option("--font",
                [&](const std::string& value, std::string& error)
                {
                    // The first "=" splits, so a path may hold more of them: "bold=a=b.ttf" gives
                    // key "bold" and path "a=b.ttf".
                    auto eq = value.find('=');
                    if (eq == std::string::npos || eq == 0 || eq + 1 == value.size())
                    {
                        error = "expected KEY=PATH";
                        return false;
                    }
                    // A KEY given twice keeps the last path.
                    fonts[value.substr(0, eq)] = value.substr(eq + 1);
                    return true;
                })
        .Text("--out", outDir)
        .Text("--catalogue", catalogue)
        .Operands(descriptions);
    // The test is for a value being present, not for its being nonzero: --help returns 0 and must
    // still end the tool here.
    if (auto done = commandLine.Parse(argc, argv))
        return *done;
    if (outDir.empty() || descriptions.empty())
        return commandLine.Refuse("--out and at least one description are needed");
    // SDL_ttf has to be initialised before a font can be opened.
    if (TTF_Init() != 0)
    {
        fmt::print(stderr, "atlasbaker: TTF_Init failed: {}\n", TTF_GetError());
        return 1;
    }
    Baker baker(fonts);
    int failures = 0;
    std::vector<std::string> names;
    // A bad description does not end the loop, so one run reports the trouble in each of them.
    for (const std::string& description : descriptions)
    {
        std::string name;
        if (baker.Bake(description, outDir, &name))
            names.push_back(name);
        else
            ++failures;
    }
    // The fragment is written only when every atlas was baked; after a failure the previous one
    // stays as it was.
    if (failures == 0 && !catalogue.empty() && !WriteCatalogue(catalogue, outDir, names))
        ++failures;
    TTF_Quit();
    SDL_Quit();
    // 1 means that baking or writing failed; a refused command line has already ended with 2.
    return failures == 0 ? 0 : 1;
}
