#pragma once

#include "Engine/Render/Texture.h"

#include <memory>
#include <string>
#include <string_view>

namespace Engine
{
// Pictures loaded from image files (PNG through SDL_image), shared while anyone holds them.
class TextureCache
{
public:
    // Null when the file is missing or unreadable; logged once per path.
    static std::shared_ptr<Texture> Load(const std::string& path);
    // A picture from the bytes of an image file (not cached); null when they are not one
    // (logged, naming it).
    static std::shared_ptr<Texture> FromImageBytes(std::string_view bytes, const std::string& name);
    static void Clear();
    // Files read since the last Clear (tests check that a second load is served from memory).
    static int FilesRead();

    // Starts reading and decoding the image file at path on a thread of its own, so that the next
    // Load of that path only makes the texture: the start-up's pictures decode while the window
    // is being made. Decoded pictures belong to no backend and outlive Clear; DropPrefetched frees
    // those never loaded.
    static void Prefetch(const std::string& path);
    static void DropPrefetched();
};
} // namespace Engine
