#pragma once

#include <cstdint>
#include <filesystem>

namespace VornFramework
{
enum class EGameQuality : int32_t
{
    LOW = 0,
    MEDIUM = 1,
    HIGH = 2,
};

// The memory bounds of the quality tiers in MB, each inclusive on the lower tier's side; read
// from the packaged resource "GameQualityConfig" each time it is needed.
struct GameQualityConfig
{
    int32_t SystemMemoryLowSizeBoundary = 2000;
    int32_t SystemMemoryMediumSizeBoundary = 4000;

    // The packaged values; the defaults (logged) when the resource is missing or unreadable.
    static GameQualityConfig Load();
    static GameQualityConfig Load(const std::filesystem::path& file);
};

// The device's quality tier, chosen from its memory size once and applied to the frame rate,
// the engine quality level and the shader level of detail.
class GameQuality
{
public:
    static constexpr int kLowFrameRate = 45;
    static constexpr int kFrameRate = 60;

    static void Init();
    // Runs Init first when it has not run.
    static EGameQuality Quality();
    static EGameQuality TierFor(int memoryMegabytes, const GameQualityConfig& config);
    // Forgets the tier (tests).
    static void Reset();
};
} // namespace VornFramework
