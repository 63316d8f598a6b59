#pragma once

#include <SDL2/SDL_render.h>
#include <cstddef>
#include <cstdint>

namespace Engine
{
// The frame clock of the software renderer's texture caches. An entry (texture, bytes,
// lastFrame) notes the frame it was last drawn in; every second or so the entries not drawn for
// two seconds give their texture back.
class IdleTextureSweep
{
public:
    int64_t Frame() const { return _frame; }

    // Counts a frame and now and then drops the idle entries of the map, taking their bytes off.
    template <class Map> void NextFrame(Map& entries, size_t& bytes)
    {
        if (++_frame % kSweepEvery != 0)
            return;
        for (auto it = entries.begin(); it != entries.end();)
        {
            if (it->second.lastFrame >= _frame - kIdleFrames)
            {
                ++it;
                continue;
            }
            if (it->second.texture)
                SDL_DestroyTexture(it->second.texture);
            bytes -= it->second.bytes;
            it = entries.erase(it);
        }
    }

private:
    static constexpr int64_t kSweepEvery = 60;
    static constexpr int64_t kIdleFrames = 120;
    int64_t _frame = 0;
};
} // namespace Engine
