#pragma once

#include "Engine/Render/TextSettings.h"
#include "Engine/Render/Texture.h"

#include <cstddef>
#include <memory>

namespace Engine
{
// A text rasterised once: its texture (null for empty text) and its size in pixels.
struct TextRaster
{
    std::shared_ptr<Texture> texture;
    float width = 0.0f;
    float height = 0.0f;
    int lineCount = 0;
    bool truncated = false;
};

// Rasterised texts by everything that decides their picture, so equal labels share one texture
// and a text shown again is not rasterised again. Pictures nobody holds are dropped, oldest
// first, once the cache is over its byte budget.
class TextCache
{
public:
    static std::shared_ptr<const TextRaster> Get(const TextSettings& settings);
    // Width and height in canvas units of the laid-out text, without rasterising it.
    static Vector2 Measure(const TextSettings& settings);

    static void Clear();
    static void SetBudgetBytes(size_t bytes);
    static size_t CachedBytes();
    static size_t EntryCount();
    static int Hits();
    static int Misses();
};
} // namespace Engine
