#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine
{
class Texture;
}

namespace Vorn
{
// What a content-network download hands back.
enum class LoadType : int32_t
{
    Text = 0,
    Bytes = 1,
    Texture2D = 2,
};

const char* ToString(LoadType type);

struct LoadResult
{
    std::string id;
    LoadType type = LoadType::Text;
    bool success = false;
    std::string url;
    std::string error;
    std::string text;
    std::vector<uint8_t> data;
    std::shared_ptr<Engine::Texture> texture;
};

// One download of the content-network queue (CDNLoader).
struct LoadTask
{
    std::string url;
    // The address actually fetched, after the content-network rules; set when the task runs.
    std::string fixedUrl;
    std::string id;
    std::function<void(const LoadResult&)> onComplete;
    std::function<void(float)> onProgress;
    // Set after a failed try: the next one goes to the fallback host.
    bool useFallback = false;
    // Tries left after a failure.
    int retry = 0;
    LoadType type = LoadType::Text;
    int priority = 0;
};
} // namespace Vorn
