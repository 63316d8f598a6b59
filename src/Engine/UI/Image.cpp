/*
 * Draws a sprite, or a plain coloured area when there is none, into an object's rectangle.
 * PopulateDraw drops whatever would not be visible, settles the rectangle and then takes one of
 * three paths: a nine-piece border layout, a partial fill, or a single quad. Partial fills either
 * cut the quad along one axis or build a fan of triangles around the centre. Local coordinates
 * have y up while texture rows run down, so each path that cuts the sprite flips the vertical
 * side.
 */
#include "Engine/UI/Image.h"

#include "Engine/Core/GameObject.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Engine
{
namespace
{
const SDL_Rect kNoSource{0, 0, 0, 0};

TextureId TextureOf(const Sprite* sprite)
{
    return sprite && sprite->GetTexture() ? sprite->GetTexture()->Id() : 0;
}

// The largest rectangle of the sprite's aspect inside the given one; leftover room is shared out
// as the pivot says, as a stretched image would grow.
Rect FitToAspect(Rect rect, const Sprite& sprite, Vector2 pivot)
{
    // A sprite without size has no aspect, and the divisions below need one.
    if (sprite.Size().x <= 0.0f || sprite.Size().y <= 0.0f)
        return rect;
    const float aspect = sprite.Size().x / sprite.Size().y;
    // A 100x50 sprite has aspect 2. In a 300x100 rectangle (ratio 3) the width becomes 200, and a
    // pivot x of 0.5 moves the left edge by half of the spare 100, which is 50.
    if (rect.width / rect.height > aspect)
    {
        const float width = rect.height * aspect;
        rect.x += (rect.width - width) * pivot.x;
        rect.width = width;
    }
    else
    {
        const float height = rect.width / aspect;
        rect.y += (rect.height - height) * pivot.y;
        rect.height = height;
    }
    return rect;
}
} // namespace

void Image::SetFillAmount(float amount)
{
    _fillAmount = std::clamp(amount, 0.0f, 1.0f);
}

void Image::SetNativeSize()
{
    const std::shared_ptr<Sprite>& sprite = ActiveSprite();
    if (!sprite)
        return;
    RectTransform* rect = GetRectTransform();
    // The anchors are brought together first, so that the size delta gives the whole size instead
    // of an addition to a stretched span. A multiplier of 2 turns 64 sprite pixels into 32 units.
    rect->SetAnchorMax(rect->AnchorMin());
    rect->SetSizeDelta(sprite->Size() / _pixelsPerUnitMultiplier);
}

void Image::PopulateDraw(const DrawContext& context)
{
    const Sprite* sprite = ActiveSprite().get();
    // A sprite that could not be found, or whose texture is gone, shows nothing.
    if (sprite && (sprite->IsBlank() || !sprite->GetTexture()->IsValid()))
        return;
    uint32_t color = DrawColor(context);
    // The lowest byte of the packed colour is alpha; at 0 there is nothing to draw.
    if ((color & 0xff) == 0)
        return;
    RectTransform* transform = GetRectTransform();
    const Matrix2D& matrix = transform->LocalToWorldMatrix();
    Rect rect = transform->GetRect();
    // Later steps divide by the width and height, so empty rectangles must stop here.
    if (rect.width <= 0.0f || rect.height <= 0.0f)
        return;

    // Without a sprite that has a border there is nothing to slice, and these types end in the
    // single quad below. Sliced images also ignore the aspect setting, since their middle is meant
    // to stretch.
    const bool sliced =
        (_type == EImageType::Sliced || _type == EImageType::Tiled) && sprite && sprite->HasBorder();
    if (_preserveAspect && sprite && !sliced)
        rect = FitToAspect(rect, *sprite, transform->Pivot());
    if (_type == EImageType::Filled)
    {
        DrawFilled(context, matrix, rect, sprite, color);
        return;
    }
    if (sliced)
    {
        DrawSliced(context, matrix, rect, *sprite, color);
        return;
    }
    context.AddQuad(matrix, rect, TextureOf(sprite), sprite ? sprite->TextureRect() : kNoSource, color);
}

void Image::DrawSliced(const DrawContext& context, const Matrix2D& matrix, const Rect& rect,
                       const Sprite& sprite, uint32_t color) const
{
    const SDL_Rect& s = sprite.TextureRect();
    const std::array<int, 4>& border = sprite.Border(); // left, bottom, right, top
    // Borders are in sprite pixels. Dividing by the multiplier changes only their drawn size; the
    // source cuts below use the raw pixels.
    float left = border[0] / _pixelsPerUnitMultiplier;
    float bottom = border[1] / _pixelsPerUnitMultiplier;
    float right = border[2] / _pixelsPerUnitMultiplier;
    float top = border[3] / _pixelsPerUnitMultiplier;
    // A rectangle smaller than its borders shrinks them in proportion.
    if (left + right > rect.width && left + right > 0.0f)
    {
        // Borders of 30 and 30 in a width of 40 give k = 2/3, so each side takes 20 and no middle
        // column remains.
        float k = rect.width / (left + right);
        left *= k;
        right *= k;
    }
    if (bottom + top > rect.height && bottom + top > 0.0f)
    {
        float k = rect.height / (bottom + top);
        bottom *= k;
        top *= k;
    }
    const float xs[4] = {rect.x, rect.x + left, rect.XMax() - right, rect.XMax()};
    const float ys[4] = {rect.y, rect.y + bottom, rect.YMax() - top, rect.YMax()};
    // Texture rows run downwards: the bottom slice is the last rows of the sprite.
    const int us[4] = {s.x, s.x + border[0], s.x + s.w - border[2], s.x + s.w};
    // Listed from the bottom up to match ys. For s.y 0, height 100, bottom border 10 and top
    // border 20 this is 100, 90, 20, 0, so row 0 reads 10 texture rows from 90.
    const int vs[4] = {s.y + s.h, s.y + s.h - border[1], s.y + border[3], s.y};
    TextureId texture = TextureOf(&sprite);
    for (int row = 0; row < 3; ++row)
    {
        for (int column = 0; column < 3; ++column)
        {
            if (row == 1 && column == 1 && !_fillCenter)
                continue;
            Rect piece{xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]};
            SDL_Rect src{us[column], vs[row + 1], us[column + 1] - us[column], vs[row] - vs[row + 1]};
            // A border of 0, or a middle squeezed away, leaves pieces with no area.
            if (piece.width <= 0.0f || piece.height <= 0.0f || src.w <= 0 || src.h <= 0)
                continue;
            context.AddQuad(matrix, piece, texture, src, color);
        }
    }
}

void Image::DrawFilled(const DrawContext& context, const Matrix2D& matrix, const Rect& rect,
                       const Sprite* sprite, uint32_t color) const
{
    if (_fillAmount <= 0.0f)
        return;
    if (_fillMethod != EFillMethod::Horizontal && _fillMethod != EFillMethod::Vertical)
    {
        DrawRadial(context, matrix, rect, sprite, color);
        return;
    }
    SDL_Rect src = sprite ? sprite->TextureRect() : kNoSource;
    Rect part = rect;
    if (_fillMethod == EFillMethod::Horizontal)
    {
        part.width = rect.width * _fillAmount;
        // The source is cut by the same share as the rectangle, rounded to whole texture pixels,
        // so the picture is uncovered rather than squashed.
        int srcWidth = int(std::lround(src.w * _fillAmount));
        if (_fillOrigin == 1)
        {
            part.x = rect.XMax() - part.width;
            src.x += src.w - srcWidth;
        }
        src.w = srcWidth;
    }
    else
    {
        part.height = rect.height * _fillAmount;
        int srcHeight = int(std::lround(src.h * _fillAmount));
        // Origin 1 fills from the top and keeps the first texture rows; otherwise the fill rises
        // from the bottom and needs the last ones. With 100 rows at 0.25, the latter starts at row
        // 75.
        if (_fillOrigin == 1)
            part.y = rect.YMax() - part.height;
        else
            src.y += src.h - srcHeight;
        src.h = srcHeight;
    }
    // Small amounts can round to no pixels at all. Without a sprite the source is always empty, so
    // the test must not apply.
    if (sprite && (src.w <= 0 || src.h <= 0))
        return;
    context.AddQuad(matrix, part, TextureOf(sprite), src, color);
}

void Image::DrawRadial(const DrawContext& context, const Matrix2D& matrix, const Rect& rect,
                       const Sprite* sprite, uint32_t color) const
{
    // At a full turn the start and end points would coincide, so the whole quad is drawn instead.
    if (_fillAmount >= 1.0f)
    {
        context.AddQuad(matrix, rect, TextureOf(sprite), sprite ? sprite->TextureRect() : kNoSource, color);
        return;
    }
    // The point where a ray from the centre at angle a (degrees, y up) leaves the rectangle.
    const Vector2 centre = rect.Center();
    auto edgePoint = [&](float degrees)
    {
        float radians = degrees * std::numbers::pi_v<float> / 180.0f;
        float dx = std::cos(radians), dy = std::sin(radians);
        // The nearer side decides where the ray leaves. The huge value stands in for a side the
        // ray runs parallel to, avoiding a division by almost zero.
        float tx = std::abs(dx) > 1e-6f ? rect.width * 0.5f / std::abs(dx) : 1e9f;
        float ty = std::abs(dy) > 1e-6f ? rect.height * 0.5f / std::abs(dy) : 1e9f;
        float t = std::min(tx, ty);
        return Vector2{centre.x + dx * t, centre.y + dy * t};
    };
    // Origins 0 to 3 start at the bottom, right, top and left.
    static const float kOriginAngles[4] = {-90.0f, 0.0f, 90.0f, 180.0f};
    float start = kOriginAngles[std::clamp(_fillOrigin, 0, 3)];
    // Angles grow anticlockwise with y up, so a clockwise sweep is negative.
    float sweep = 360.0f * _fillAmount * (_fillClockwise ? -1.0f : 1.0f);
    float cornerAngles[4];
    for (int i = 0; i < 4; ++i)
    {
        // Corners go top right, top left, bottom left, bottom right; their angles depend on the
        // rectangle's shape and are 45 degrees off the axes only in a square.
        Vector2 corner{i == 0 || i == 3 ? rect.XMax() : rect.x, i < 2 ? rect.YMax() : rect.y};
        cornerAngles[i] =
            std::atan2(corner.y - centre.y, corner.x - centre.x) * 180.0f / std::numbers::pi_v<float>;
    }
    // The outline of the filled part: the start point, the corners the sweep passes, the end point.
    Vector2 outline[8];
    int count = 0;
    outline[count++] = edgePoint(start);
    std::pair<float, Vector2> passed[4];
    int passedCount = 0;
    for (float corner : cornerAngles)
    {
        // How far along the sweep the corner lies, in the sweep's direction.
        float offset = std::fmod((corner - start) * (sweep < 0 ? -1.0f : 1.0f) + 720.0f, 360.0f);
        // In a square, starting at 90 with a sweep of -90, the corner at 45 has offset 45 and is
        // passed, while the one at 135 has offset 315 and is not. Corners exactly at either end
        // are left out, as the end points cover them.
        if (offset > 0.0f && offset < std::abs(sweep))
            passed[passedCount++] = {offset, edgePoint(corner)};
    }
    // Sorts by offset, because corners were gathered in a fixed order and the fan needs them in
    // sweep order to avoid overlapping triangles.
    for (int i = 1; i < passedCount; ++i)
        for (int k = i; k > 0 && passed[k].first < passed[k - 1].first; --k)
            std::swap(passed[k], passed[k - 1]);
    for (int i = 0; i < passedCount; ++i)
        outline[count++] = passed[i].second;
    outline[count++] = edgePoint(start + sweep);

    int indices[3 * 7];
    int indexCount = 0;
    // Vertex 0 is the centre and outline point i is vertex i + 1, so count points make count - 1
    // triangles. With at most four corners, count reaches 6, which fits both arrays.
    for (int i = 0; i + 1 < count; ++i)
    {
        indices[indexCount++] = 0;
        indices[indexCount++] = i + 1;
        indices[indexCount++] = i + 2;
    }
    TextureId texture = TextureOf(sprite);
    SDL_Vertex* vertices = context.list->AddMesh(texture, count + 1, indices, indexCount);
    SDL_Color vertexColor{uint8_t(color >> 24), uint8_t(color >> 16), uint8_t(color >> 8), uint8_t(color)};
    const SDL_Rect src = sprite ? sprite->TextureRect() : kNoSource;
    // A size of 1 keeps the divisions below valid when there is no texture.
    float textureWidth = sprite ? float(sprite->GetTexture()->Width()) : 1.0f;
    float textureHeight = sprite ? float(sprite->GetTexture()->Height()) : 1.0f;
    auto vertex = [&](Vector2 local)
    {
        Vector2 world = matrix.TransformPoint(local);
        float u = (src.x + (local.x - rect.x) / rect.width * src.w) / textureWidth;
        float v = (src.y + (1.0f - (local.y - rect.y) / rect.height) * src.h) / textureHeight;
        return SDL_Vertex{{world.x, context.screenHeight - world.y}, vertexColor, {u, v}};
    };
    vertices[0] = vertex(centre);
    for (int i = 0; i < count; ++i)
        vertices[i + 1] = vertex(outline[i]);
}
} // namespace Engine
