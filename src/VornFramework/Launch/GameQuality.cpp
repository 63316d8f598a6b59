/*
 * Picks a quality tier from the device's memory size and applies the engine settings that go with
 * it. Init loads the bounds, maps the memory size through TierFor and keeps the result in a
 * file-wide variable, which Quality returns. A settings file that is missing, too large or
 * malformed leads to the default bounds and a warning, not to an error for the caller.
 */
#include "VornFramework/Launch/GameQuality.h"

#include "Engine/Core/Application.h"
#include "Engine/Render/Shader.h"
#include "Vorn.Runtime/Log/Log.h"

#include <fstream>
#include <nlohmann/json.hpp>

namespace VornFramework
{
namespace
{
constexpr const char* TAG = "Quality";
constexpr int kLowShaderLOD = 200;
constexpr int kShaderLOD = 600;
// A settings asset of a few numbers; anything bigger is not one.
constexpr std::uintmax_t kMaxConfigBytes = 64 * 1024;

EGameQuality g_quality = EGameQuality::HIGH;
bool g_isInit = false;
} // namespace

GameQualityConfig GameQualityConfig::Load()
{
    return Load(std::filesystem::path(Engine::Application::AssetsPath()) / "Resources" /
                "GameQualityConfig.json");
}

GameQualityConfig GameQualityConfig::Load(const std::filesystem::path& file)
{
    GameQualityConfig config;
    std::error_code ec;
    auto size = std::filesystem::file_size(file, ec);
    // Checked before parsing, so an oversized file is never read. A missing file sets the error
    // code instead of throwing.
    if (ec || size > kMaxConfigBytes)
    {
        Vorn::Log::W(TAG, "GameQualityConfig cannot be read, the default bounds apply");
        return config;
    }
    try
    {
        std::ifstream in(file);
        nlohmann::json json = nlohmann::json::parse(in);
        // An absent key keeps the default already in the field; a value of the wrong type throws
        // and ends in the handler below.
        config.SystemMemoryLowSizeBoundary =
            json.value("SystemMemoryLowSizeBoundary", config.SystemMemoryLowSizeBoundary);
        config.SystemMemoryMediumSizeBoundary =
            json.value("SystemMemoryMediumSizeBoundary", config.SystemMemoryMediumSizeBoundary);
    }
    catch (const std::exception& e)
    {
        Vorn::Log::W(TAG, "GameQualityConfig is not valid ({0}), the default bounds apply", e.what());
        // A fresh object, because the first bound may already be overwritten when the second one
        // throws.
        return GameQualityConfig();
    }
    return config;
}

EGameQuality GameQuality::TierFor(int memoryMegabytes, const GameQualityConfig& config)
{
    // With the defaults, 2000 MB is LOW, 2001 to 4000 MB is MEDIUM and 4001 MB is HIGH.
    if (memoryMegabytes <= config.SystemMemoryLowSizeBoundary)
        return EGameQuality::LOW;
    if (memoryMegabytes <= config.SystemMemoryMediumSizeBoundary)
        return EGameQuality::MEDIUM;
    return EGameQuality::HIGH;
}

void GameQuality::Init()
{
    const GameQualityConfig config = GameQualityConfig::Load();
    const int ramSize = Engine::Application::SystemMemorySize();
    Vorn::Log::E(TAG, "ramSize={0}(M)", ramSize);
    Vorn::Log::E(TAG, "SystemMemoryLowSizeBoundary={0}(M)", config.SystemMemoryLowSizeBoundary);
    Vorn::Log::E(TAG, "SystemMemoryMediumSizeBoundary={0}(M)", config.SystemMemoryMediumSizeBoundary);
    g_quality = TierFor(ramSize, config);
    // MEDIUM and HIGH share the second branch, which leaves the engine quality level as it is.
    if (g_quality == EGameQuality::LOW)
    {
        Engine::Application::SetQualityLevel(0);
        Engine::Shader::SetGlobalMaximumLOD(kLowShaderLOD);
        Engine::Application::SetTargetFrameRate(kLowFrameRate);
    }
    else
    {
        Engine::Application::SetTargetFrameRate(kFrameRate);
        Engine::Shader::SetGlobalMaximumLOD(kShaderLOD);
    }
    g_isInit = true;
}

EGameQuality GameQuality::Quality()
{
    if (!g_isInit)
        Init();
    return g_quality;
}

void GameQuality::Reset()
{
    // Engine settings already applied stay in force until the next Quality call runs Init again.
    g_isInit = false;
    g_quality = EGameQuality::HIGH;
}
} // namespace VornFramework
