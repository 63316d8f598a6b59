// atlasbaker --font KEY=PATH ... --out DIR DESCRIPTION.json ...
#include "Baker.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>
#include <cstring>
#include <fmt/core.h>
#include <map>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    std::map<std::string, std::string> fonts;
    std::string outDir;
    std::vector<std::string> descriptions;
    for (int i = 1; i < argc; ++i)
    {
        std::string arg = argv[i];
        if (arg == "--font" && i + 1 < argc)
        {
            std::string value = argv[++i];
            auto eq = value.find('=');
            if (eq == std::string::npos)
            {
                fmt::print(stderr, "atlasbaker: --font wants KEY=PATH\n");
                return 2;
            }
            fonts[value.substr(0, eq)] = value.substr(eq + 1);
        }
        else if (arg == "--out" && i + 1 < argc)
            outDir = argv[++i];
        else
            descriptions.push_back(arg);
    }
    if (outDir.empty() || descriptions.empty())
    {
        fmt::print(stderr, "usage: atlasbaker --font KEY=PATH ... --out DIR DESCRIPTION.json ...\n");
        return 2;
    }
    if (TTF_Init() != 0)
    {
        fmt::print(stderr, "atlasbaker: TTF_Init failed: {}\n", TTF_GetError());
        return 1;
    }
    Baker baker(fonts);
    int failures = 0;
    for (const std::string& description : descriptions)
        failures += baker.Bake(description, outDir) ? 0 : 1;
    TTF_Quit();
    SDL_Quit();
    return failures == 0 ? 0 : 1;
}
