#pragma once

#include <SDL2/SDL_rect.h>
#include <SDL2/SDL_render.h>
#include <cstdint>
#include <vector>

namespace Engine
{
// A backend texture; 0 draws the quad as a plain colour.
using TextureId = uint32_t;

enum class EDrawKind : uint8_t
{
    Quad,
    Mesh,
};

// One item of the frame, in screen pixels with y down. Colours are packed 0xRRGGBBAA, straight
// alpha, with every canvas-group alpha already multiplied in.
struct DrawCommand
{
    EDrawKind kind = EDrawKind::Quad;
    // SDL_RendererFlip bits.
    uint8_t flip = 0;
    // 0: no clip; otherwise index + 1 into DrawList::Clips().
    uint16_t clip = 0;
    TextureId texture = 0;
    uint32_t color = 0xffffffff;
    // Quads: the texture region and where it lands, turned clockwise by angle degrees about the
    // centre of dst.
    SDL_Rect src{0, 0, 0, 0};
    SDL_FRect dst{0, 0, 0, 0};
    float angle = 0.0f;
    // Meshes: a range of DrawList::Vertices() and Indices().
    int firstVertex = 0;
    int vertexCount = 0;
    int firstIndex = 0;
    int indexCount = 0;
};

// What the UI produces each frame and a backend draws, back to front. Clear keeps the storage,
// so rebuilding the list every frame allocates nothing once it has grown to the screen's size.
class DrawList
{
public:
    void Clear();

    // Clip rectangles nest: the pushed one is intersected with the current one.
    void PushClip(const SDL_FRect& screenRect);
    void PopClip();
    uint16_t CurrentClip() const { return _clipStack.empty() ? 0 : _clipStack.back(); }
    // A quad lying wholly outside the current clip need not be drawn.
    bool IsClippedAway(const SDL_FRect& bounds) const;

    void AddQuad(TextureId texture, const SDL_Rect& src, const SDL_FRect& dst, uint32_t color,
                 float angle = 0.0f, uint8_t flip = 0);
    void AddRect(const SDL_FRect& dst, uint32_t color) { AddQuad(0, SDL_Rect{0, 0, 0, 0}, dst, color); }
    // A triangle mesh; returns the first vertex so the caller can fill them in.
    SDL_Vertex* AddMesh(TextureId texture, int vertexCount, const int* indices, int indexCount);

    const std::vector<DrawCommand>& Commands() const { return _commands; }
    const std::vector<SDL_Rect>& Clips() const { return _clips; }
    const std::vector<SDL_Vertex>& Vertices() const { return _vertices; }
    const std::vector<int>& Indices() const { return _indices; }
    size_t Size() const { return _commands.size(); }
    // The same commands, clips and meshes: drawing either gives the same picture.
    bool SameAs(const DrawList& other) const;

private:
    std::vector<DrawCommand> _commands;
    std::vector<SDL_Rect> _clips;
    std::vector<SDL_FRect> _clipRects;
    std::vector<uint16_t> _clipStack;
    std::vector<SDL_Vertex> _vertices;
    std::vector<int> _indices;
};
} // namespace Engine
