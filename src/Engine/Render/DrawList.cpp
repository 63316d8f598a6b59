/*
 * Builds the list of quads and meshes for a frame, along with the clip rectangles and the vertex
 * and index data they refer to. Each added command is stamped with the clip on top of the stack at
 * that moment, so pushes and pops must bracket the commands they affect. Clips are kept twice:
 * float rectangles for nesting and culling, whole-pixel ones for whoever draws the list.
 */
#include "Engine/Render/DrawList.h"

#include <algorithm>
#include <cmath>

namespace Engine
{
namespace
{
bool SameRect(const SDL_Rect& a, const SDL_Rect& b)
{
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

bool SameRect(const SDL_FRect& a, const SDL_FRect& b)
{
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

// Field by field: the structs have padding, which memcmp would read.
bool SameCommand(const DrawCommand& a, const DrawCommand& b)
{
    return a.kind == b.kind && a.flip == b.flip && a.clip == b.clip && a.texture == b.texture &&
           a.color == b.color && SameRect(a.src, b.src) && SameRect(a.dst, b.dst) && a.angle == b.angle &&
           a.firstVertex == b.firstVertex && a.vertexCount == b.vertexCount && a.firstIndex == b.firstIndex &&
           a.indexCount == b.indexCount;
}

bool SameVertex(const SDL_Vertex& a, const SDL_Vertex& b)
{
    return a.position.x == b.position.x && a.position.y == b.position.y && a.color.r == b.color.r &&
           a.color.g == b.color.g && a.color.b == b.color.b && a.color.a == b.color.a &&
           a.tex_coord.x == b.tex_coord.x && a.tex_coord.y == b.tex_coord.y;
}
} // namespace

bool DrawList::SameAs(const DrawList& other) const
{
    // The lambda picks one of the two SameRect overloads, which std::equal could not deduce. The
    // float clips and the stack are left out, as commands refer only to the pixel clips.
    const auto sameRects = [](const SDL_Rect& a, const SDL_Rect& b) { return SameRect(a, b); };
    return std::equal(_commands.begin(), _commands.end(), other._commands.begin(), other._commands.end(),
                      SameCommand) &&
           std::equal(_clips.begin(), _clips.end(), other._clips.begin(), other._clips.end(), sameRects) &&
           _indices == other._indices &&
           std::equal(_vertices.begin(), _vertices.end(), other._vertices.begin(), other._vertices.end(),
                      SameVertex);
}

void DrawList::Clear()
{
    _commands.clear();
    _clips.clear();
    _clipRects.clear();
    _clipStack.clear();
    _vertices.clear();
    _indices.clear();
}

void DrawList::PushClip(const SDL_FRect& screenRect)
{
    SDL_FRect rect = screenRect;
    if (!_clipStack.empty())
    {
        // Stack entries are index + 1, hence the - 1. The outer rectangle is already cut by its
        // own parents, so one intersection covers the whole nesting.
        const SDL_FRect& outer = _clipRects[_clipStack.back() - 1];
        float x0 = std::max(rect.x, outer.x);
        float y0 = std::max(rect.y, outer.y);
        float x1 = std::min(rect.x + rect.w, outer.x + outer.w);
        float y1 = std::min(rect.y + rect.h, outer.y + outer.h);
        // Disjoint rectangles give a negative extent, held at zero: 120..150 inside 0..100 becomes
        // x 120, width 0. IsClippedAway then rejects everything under it.
        rect = {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
    }
    _clipRects.push_back(rect);
    // Whole pixels covering the rectangle's pixel centres, as the rasteriser sees them.
    int x0 = int(std::lround(rect.x));
    int y0 = int(std::lround(rect.y));
    // Edges are rounded, not the width, so clips sharing an edge meet without gap or overlap. With
    // x 10.4 and width 5.2 the edges become 10 and 16, a width of 6.
    int x1 = int(std::lround(rect.x + rect.w));
    int y1 = int(std::lround(rect.y + rect.h));
    _clips.push_back(SDL_Rect{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)});
    // The size after the push is the new index + 1, which leaves 0 to mean no clip.
    _clipStack.push_back(uint16_t(_clips.size()));
}

void DrawList::PopClip()
{
    // Only the stack shrinks. The rectangle stays in the list because commands already added still
    // refer to it by number.
    if (!_clipStack.empty())
        _clipStack.pop_back();
}

bool DrawList::IsClippedAway(const SDL_FRect& bounds) const
{
    if (_clipStack.empty())
        return false;
    const SDL_FRect& clip = _clipRects[_clipStack.back() - 1];
    // Bounds that merely touch an edge count as outside. The test uses bounds as given, so a
    // rotated quad needs bounds that enclose its turned shape.
    return clip.w <= 0 || clip.h <= 0 || bounds.x >= clip.x + clip.w || bounds.y >= clip.y + clip.h ||
           bounds.x + bounds.w <= clip.x || bounds.y + bounds.h <= clip.y;
}

void DrawList::AddQuad(TextureId texture, const SDL_Rect& src, const SDL_FRect& dst, uint32_t color,
                       float angle, uint8_t flip)
{
    // The low byte is alpha, so invisible or empty quads leave no command behind.
    if ((color & 0xff) == 0 || dst.w <= 0 || dst.h <= 0)
        return;
    DrawCommand& command = _commands.emplace_back();
    command.kind = EDrawKind::Quad;
    command.flip = flip;
    command.clip = CurrentClip();
    command.texture = texture;
    command.color = color;
    command.src = src;
    command.dst = dst;
    command.angle = angle;
}

SDL_Vertex* DrawList::AddMesh(TextureId texture, int vertexCount, const int* indices, int indexCount)
{
    DrawCommand& command = _commands.emplace_back();
    command.kind = EDrawKind::Mesh;
    command.clip = CurrentClip();
    command.texture = texture;
    // Both offsets are taken before the arrays grow, so they point at the start of this mesh's own
    // range. The indices are stored exactly as passed.
    command.firstVertex = int(_vertices.size());
    command.vertexCount = vertexCount;
    command.firstIndex = int(_indices.size());
    command.indexCount = indexCount;
    _indices.insert(_indices.end(), indices, indices + indexCount);
    _vertices.resize(_vertices.size() + size_t(vertexCount));
    // The pointer holds only until the next AddMesh or Clear, since growing the vector may move
    // its storage.
    return _vertices.data() + command.firstVertex;
}
} // namespace Engine
