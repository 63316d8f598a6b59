/*
 * Resizes, measures and blends SDL surfaces pixel by pixel on the CPU. Source surfaces pass
 * through Argb, which gives the loops 32-bit ARGB rows and frees a converted copy when the call
 * ends. Resizing first turns each axis into lists of weighted source samples, then runs a
 * horizontal and a vertical pass over premultiplied floats and divides the alpha back out at the
 * end. The region form of Scale copies its part into a temporary surface and calls the other form.
 * No state is kept between calls.
 */
#include "Engine/Render/SurfaceOps.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace Engine::SurfaceOps
{
namespace
{
// Works on a converted copy when the input is in another format.
struct Argb
{
    // Either the caller's surface or a converted copy, told apart by the flag below; null when the
    // conversion fails.
    SDL_Surface* surface = nullptr;
    bool owned = false;
    explicit Argb(SDL_Surface* source)
    {
        if (source->format->format == SDL_PIXELFORMAT_ARGB8888)
            surface = source;
        else
        {
            surface = SDL_ConvertSurfaceFormat(source, SDL_PIXELFORMAT_ARGB8888, 0);
            owned = true;
        }
    }
    ~Argb()
    {
        if (owned)
            SDL_FreeSurface(surface);
    }
    // A copied Argb would free the converted surface twice.
    Argb(const Argb&) = delete;
    Argb& operator=(const Argb&) = delete;
    const uint32_t* Row(int y) const
    {
        // The pitch counts bytes and may exceed width times 4, so the offset is added to a byte
        // pointer before the cast.
        return reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(surface->pixels) +
                                                 y * surface->pitch);
    }
};

uint32_t* Row(SDL_Surface* surface, int y)
{
    return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface->pixels) + y * surface->pitch);
}

// Weights of the source samples covering each destination sample along one axis.
struct Tap
{
    int first = 0;
    std::vector<float> weights;
};

// The weights of one destination sample add up to 1, so brightness and alpha keep their level. At
// equal sizes the ratio is 1 and the covering branch yields one sample of weight 1.
std::vector<Tap> AreaTaps(int sourceSize, int targetSize)
{
    std::vector<Tap> taps(targetSize);
    double ratio = double(sourceSize) / targetSize;
    for (int i = 0; i < targetSize; ++i)
    {
        double begin = i * ratio;
        double end = std::min<double>(sourceSize, (i + 1) * ratio);
        if (ratio < 1.0)
        {
            // Upscaling: a linear blend of the two nearest samples.
            double centre = (i + 0.5) * ratio - 0.5;
            // The centre can fall outside the samples: from 2 to 4, sample 0 has centre -0.25, so
            // left is clamped to 0 and t to 0. Sample 1 has centre 0.25 and gets weights 0.75 and
            // 0.25.
            int left = std::clamp(int(std::floor(centre)), 0, sourceSize - 1);
            int right = std::min(left + 1, sourceSize - 1);
            float t = float(std::clamp(centre - left, 0.0, 1.0));
            taps[i].first = left;
            taps[i].weights = {1.0f - t};
            // On the last source sample there is no right neighbour to take the share t, so the
            // single weight is set to 1 to keep the sum.
            if (right != left)
                taps[i].weights.push_back(t);
            else
                taps[i].weights[0] = 1.0f;
            continue;
        }
        // From 5 samples to 2 the ratio is 2.5: destination 0 covers 0 to 2.5, which takes samples
        // 0, 1 and 2 with overlaps 1, 1 and 0.5, so weights 0.4, 0.4 and 0.2.
        int first = int(std::floor(begin));
        int last = std::min(sourceSize - 1, int(std::ceil(end)) - 1);
        taps[i].first = first;
        for (int s = first; s <= last; ++s)
        {
            double overlap = std::min<double>(end, s + 1) - std::max<double>(begin, s);
            taps[i].weights.push_back(float(overlap / ratio));
        }
    }
    return taps;
}
} // namespace

SDL_Surface* CreateSurface(int width, int height)
{
    // Sizes below 1 are raised to 1, so an empty request still gives a surface.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, std::max(width, 1), std::max(height, 1), 32,
                                                          SDL_PIXELFORMAT_ARGB8888);
    if (surface)
    {
        SDL_FillRect(surface, nullptr, 0);
        SDL_SetSurfaceBlendMode(surface, SDL_BLENDMODE_BLEND);
    }
    return surface;
}

SDL_Surface* Scale(SDL_Surface* source, int width, int height)
{
    Argb src(source);
    SDL_Surface* target = CreateSurface(width, height);
    if (!src.surface || !target)
        return target;
    const int sw = src.surface->w;
    const int sh = src.surface->h;
    std::vector<Tap> xTaps = AreaTaps(sw, width);
    std::vector<Tap> yTaps = AreaTaps(sh, height);

    // Premultiplied horizontal pass into floats, then the vertical pass.
    std::vector<float> rows(size_t(sh) * width * 4);
    // The intermediate picture has the target's width but still the source's height; the second
    // pass shrinks or stretches its columns.
    for (int y = 0; y < sh; ++y)
    {
        const uint32_t* in = src.Row(y);
        float* out = &rows[size_t(y) * width * 4];
        for (int x = 0; x < width; ++x)
        {
            float acc[4] = {0, 0, 0, 0};
            const Tap& tap = xTaps[x];
            for (size_t k = 0; k < tap.weights.size(); ++k)
            {
                uint32_t p = in[tap.first + int(k)];
                // Colour is weighted by alpha as well as by coverage, so a transparent pixel adds
                // nothing to the colour sums.
                float a = float(p >> 24) / 255.0f * tap.weights[k];
                acc[0] += a * float(p >> 16 & 0xff);
                acc[1] += a * float(p >> 8 & 0xff);
                acc[2] += a * float(p & 0xff);
                acc[3] += a;
            }
            std::copy(acc, acc + 4, out + x * 4);
        }
    }
    for (int y = 0; y < height; ++y)
    {
        uint32_t* out = Row(target, y);
        const Tap& tap = yTaps[y];
        for (int x = 0; x < width; ++x)
        {
            float acc[4] = {0, 0, 0, 0};
            for (size_t k = 0; k < tap.weights.size(); ++k)
            {
                const float* p = &rows[(size_t(tap.first + int(k)) * width + x) * 4];
                for (int c = 0; c < 4; ++c)
                    acc[c] += p[c] * tap.weights[k];
            }
            float alpha = std::clamp(acc[3], 0.0f, 1.0f);
            // Stops the division by alpha below from dividing by zero.
            if (alpha <= 0.0f)
            {
                out[x] = 0;
                continue;
            }
            // Back to straight alpha. Averaging an opaque pixel of red 255 with a transparent one
            // gives a red sum of 127.5 and alpha 0.5, so red returns to 255 and alpha is stored as
            // 128.
            auto channel = [&](float v) { return uint32_t(std::clamp(std::lround(v / alpha), 0L, 255L)); };
            out[x] = uint32_t(std::lround(alpha * 255.0f)) << 24 | channel(acc[0]) << 16 |
                     channel(acc[1]) << 8 | channel(acc[2]);
        }
    }
    return target;
}

SDL_Surface* Scale(SDL_Surface* source, const SDL_Rect& region, int width, int height)
{
    SDL_Surface* part = CreateSurface(region.w, region.h);
    if (!part)
        return nullptr;
    SDL_BlendMode mode = SDL_BLENDMODE_NONE;
    SDL_GetSurfaceBlendMode(source, &mode);
    // With blending off the blit copies colour and alpha as they are instead of mixing them with
    // the empty part; the source's own mode is put back afterwards.
    SDL_SetSurfaceBlendMode(source, SDL_BLENDMODE_NONE);
    SDL_Rect from = region;
    SDL_BlitSurface(source, &from, part, nullptr);
    SDL_SetSurfaceBlendMode(source, mode);
    SDL_Surface* scaled = Scale(part, width, height);
    SDL_FreeSurface(part);
    return scaled;
}

SDL_Rect AlphaBounds(SDL_Surface* surface)
{
    Argb src(surface);
    // The bounds start crossed, so the first visible pixel sets all four, and maxX stays -1 when
    // there is none.
    int minX = src.surface->w, minY = src.surface->h, maxX = -1, maxY = -1;
    for (int y = 0; y < src.surface->h; ++y)
    {
        const uint32_t* row = src.Row(y);
        for (int x = 0; x < src.surface->w; ++x)
        {
            if ((row[x] >> 24) == 0)
                continue;
            minX = std::min(minX, x);
            maxX = std::max(maxX, x);
            minY = std::min(minY, y);
            maxY = std::max(maxY, y);
        }
    }
    if (maxX < 0)
        return {0, 0, 0, 0};
    // Both ends are inclusive, hence the + 1: columns 3 to 7 are 5 wide.
    return {minX, minY, maxX - minX + 1, maxY - minY + 1};
}

bool IsOpaque(SDL_Surface* surface)
{
    Argb src(surface);
    for (int y = 0; y < src.surface->h; ++y)
    {
        const uint32_t* row = src.Row(y);
        for (int x = 0; x < src.surface->w; ++x)
            if ((row[x] >> 24) != 0xff)
                return false;
    }
    return true;
}

// The target is written in place as ARGB8888 without conversion, so it must already be in that
// format; only the source may be in another.
void BlendOnto(SDL_Surface* source, SDL_Surface* target, int x, int y)
{
    Argb src(source);
    for (int sy = 0; sy < src.surface->h; ++sy)
    {
        int ty = y + sy;
        if (ty < 0 || ty >= target->h)
            continue;
        const uint32_t* in = src.Row(sy);
        uint32_t* out = Row(target, ty);
        for (int sx = 0; sx < src.surface->w; ++sx)
        {
            int tx = x + sx;
            if (tx < 0 || tx >= target->w)
                continue;
            uint32_t s = in[sx];
            uint32_t sa = s >> 24;
            if (sa == 0)
                continue;
            uint32_t d = out[tx];
            uint32_t da = d >> 24;
            // An opaque source or an empty target leaves nothing to mix. Transparent source pixels
            // were skipped above, so fa is above zero in the division below.
            if (sa == 255 || da == 0)
            {
                out[tx] = s;
                continue;
            }
            // Straight-alpha "over": result alpha and colour weighted by coverage.
            float fs = sa / 255.0f;
            // The target shows only through what the source leaves uncovered. Half alpha over half
            // alpha gives fs 0.5, fd 0.25 and a result alpha of 0.75, with the colours mixed two
            // to one.
            float fd = da / 255.0f * (1.0f - fs);
            float fa = fs + fd;
            auto mix = [&](int shift)
            {
                float v = (float(s >> shift & 0xff) * fs + float(d >> shift & 0xff) * fd) / fa;
                return uint32_t(std::clamp(std::lround(v), 0L, 255L)) << shift;
            };
            out[tx] = uint32_t(std::lround(fa * 255.0f)) << 24 | mix(16) | mix(8) | mix(0);
        }
    }
}
} // namespace Engine::SurfaceOps
