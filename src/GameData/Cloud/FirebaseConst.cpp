/*
 * Hands out the two root addresses, reading them from the packaged JSON file when first needed.
 * The public methods take gMutex and work on gRoots; the getters first let EnsureLoaded fill what
 * is still unset. A root given through a setter is therefore never overwritten by the file.
 */
#include "GameData/Cloud/FirebaseConst.h"

#include "Engine/Core/Application.h"
#include "Engine/Core/JsonInput.h"
#include "Engine/Debug.h"

#include <filesystem>
#include <fstream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <utility>

namespace VornFramework
{
namespace
{
// An unset optional means not loaded yet, while an empty string is a settled value.
struct Roots
{
    std::optional<std::string> cdnRoot;
    std::optional<std::string> root;
};

std::mutex gMutex;
Roots gRoots;

// The packaged settings; a missing or broken file leaves both roots empty (logged once per read).
Roots ReadSettings()
{
    // Both start as set but empty. If a key is missing, its root still counts as loaded, which
    // keeps the getters from dereferencing an unset optional and the file from being read on each
    // call.
    Roots roots{std::string(), std::string()};
    auto file = std::filesystem::path(Engine::Application::AssetsPath()) / "config" / "firebase_const.json";
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    auto json = in ? Engine::ParseJsonInput(text.str(), file.string()) : nlohmann::json();
    if (!json.is_object())
    {
        Engine::Debug::LogError("[Game] --- FirebaseConst: no readable settings at " + file.string());
        return roots;
    }
    if (auto it = json.find("CDNRoot"); it != json.end() && it->is_string())
        roots.cdnRoot = it->get<std::string>();
    if (auto it = json.find("Root"); it != json.end() && it->is_string())
        roots.root = it->get<std::string>();
    return roots;
}

// The caller must hold gMutex. Locking it here again would be undefined, since std::mutex is not
// recursive.
void EnsureLoaded()
{
    if (gRoots.cdnRoot && gRoots.root)
        return;
    Roots read = ReadSettings();
    // Fills only the gap: after SetCDNRoot alone, a call of Root() reads the file but takes just
    // the storage root from it.
    if (!gRoots.cdnRoot)
        gRoots.cdnRoot = read.cdnRoot;
    if (!gRoots.root)
        gRoots.root = read.root;
}
} // namespace

std::string FirebaseConst::CDNRoot()
{
    std::lock_guard lock(gMutex);
    EnsureLoaded();
    return *gRoots.cdnRoot;
}

void FirebaseConst::SetCDNRoot(std::string root)
{
    std::lock_guard lock(gMutex);
    gRoots.cdnRoot = std::move(root);
}

std::string FirebaseConst::Root()
{
    std::lock_guard lock(gMutex);
    EnsureLoaded();
    return *gRoots.root;
}

void FirebaseConst::SetRoot(std::string root)
{
    std::lock_guard lock(gMutex);
    gRoots.root = std::move(root);
}

void FirebaseConst::Reset()
{
    std::lock_guard lock(gMutex);
    gRoots = Roots();
}
} // namespace VornFramework
