/*
 * Turns a styled, possibly mixed-direction text into positioned lines and pieces, and draws them
 * into one surface. LayoutBuilder does the layout in passes that must run in order: cut the text
 * into items, settle their directions, measure them, break them into lines, then merge them into
 * pieces and place those. Each pass reads what the earlier ones left in the builder's members.
 * Offsets count bytes in the rebuilt UTF-8 text that Itemize writes, not in the text of the
 * settings. Rasterize needs only the finished lines and pieces, and sets up the shaping of a piece
 * as its measuring did.
 */
#include "Engine/Render/TextLayout.h"

#include "Engine/Render/RichText.h"
#include "Engine/Render/SurfaceOps.h"

#include <SDL2/SDL_ttf.h>
#include <algorithm>
#include <cmath>
#include <fmt/core.h>

namespace Engine
{
// Anchor values run in rows of three, so the remainder is the column and the quotient the row:
// value 5 gives 1.0 here and 0.5 in VerticalFactor.
float HorizontalFactor(ETextAnchor anchor)
{
    return float(int(anchor) % 3) * 0.5f;
}

float VerticalFactor(ETextAnchor anchor)
{
    return float(int(anchor) / 3) * 0.5f;
}

int TextSettings::PixelSize() const
{
    // Rounded to whole pixels and at least 1, so a zero scale still asks for a usable size.
    return std::max(1, int(std::lround(fontSize * pixelsPerUnit)));
}

std::string TextSettings::CacheKey() const
{
    // The low byte is alpha. Forcing it to full lets texts that differ only in the alpha of their
    // base colour share one key.
    uint32_t rgb = color.ToRgba32() | 0xff;
    bool wraps = horizontalOverflow == EHorizontalWrapMode::Wrap;
    bool truncates = verticalOverflow == EVerticalWrapMode::Truncate;
    // An extent enters the key only when its overflow mode uses it, otherwise -1 stands in, so
    // resizing a box that neither wraps nor truncates keeps the same key. Of the alignment only
    // the column counts. The text comes last because it may itself contain the separator.
    std::string key = fmt::format("{}|{}|{:.3f}|{}|{}|{:.3f}|{}|{}|{:08x}|", int(fontStyle), PixelSize(),
                                  pixelsPerUnit, richText ? 1 : 0, int(alignment) % 3, lineSpacing,
                                  wraps ? int(std::lround(extents.x * pixelsPerUnit)) : -1,
                                  truncates ? int(std::lround(extents.y * pixelsPerUnit)) : -1, rgb);
    key += text;
    return key;
}

namespace
{
enum EScript : uint8_t
{
    kScriptNone = 0,
    kScriptArabic = 1,
    kScriptHebrew = 2,
};

// Reads the code point at i, which must be inside s, and moves i past it. A bad lead byte, a
// cut-off sequence or a wrong continuation byte gives U+FFFD and moves i by one byte, so callers'
// loops still advance.
uint32_t Decode(std::string_view s, size_t& i)
{
    auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned char lead = byte(i);
    int length = lead < 0x80           ? 1
                 : (lead >> 5) == 0x6  ? 2
                 : (lead >> 4) == 0xe  ? 3
                 : (lead >> 3) == 0x1e ? 4
                                       : 0;
    if (length == 0 || i + length > s.size())
    {
        ++i;
        return 0xfffd;
    }
    // The mask keeps the payload bits of the lead byte. For the bytes d7 90 the length is 2, the
    // lead gives 0x17, and 0x17 << 6 | 0x10 is 0x5d0.
    uint32_t cp = length == 1 ? lead : lead & (0x7f >> length);
    for (int k = 1; k < length; ++k)
    {
        if ((byte(i + k) & 0xc0) != 0x80)
        {
            ++i;
            return 0xfffd;
        }
        cp = cp << 6 | (byte(i + k) & 0x3f);
    }
    i += length;
    return cp;
}

uint8_t ScriptOf(uint32_t c)
{
    if ((c >= 0x0590 && c <= 0x05ff) || (c >= 0xfb1d && c <= 0xfb4f))
        return kScriptHebrew;
    if ((c >= 0x0600 && c <= 0x08ff) || (c >= 0xfb50 && c <= 0xfdff) || (c >= 0xfe70 && c <= 0xfeff))
        return kScriptArabic;
    return kScriptNone;
}

bool IsRtl(uint32_t c)
{
    // The two extra ranges are right to left but have no script of their own here; ShapingScope
    // shapes them under the Arabic name.
    return ScriptOf(c) != kScriptNone || (c >= 0x10800 && c <= 0x10fff) || (c >= 0x1e800 && c <= 0x1efff);
}

bool IsSpace(uint32_t c)
{
    return c == ' ' || c == '\t' || c == 0x3000 || c == 0x00a0;
}

// Scripts written without spaces: a line may break between any two of their characters.
bool IsIdeograph(uint32_t c)
{
    return (c >= 0x2e80 && c <= 0x9fff) || (c >= 0xf900 && c <= 0xfaff) || (c >= 0xff00 && c <= 0xffef) ||
           (c >= 0x20000 && c <= 0x2fa1f);
}

bool IsDigit(uint32_t c)
{
    return c >= '0' && c <= '9';
}

// Characters with no direction of their own: they follow the text around them.
bool IsNeutral(uint32_t c)
{
    // ASCII digits count as strong, which is what lets IsNumberItem recognise a number.
    if (c < 0x80)
        return !((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'));
    return IsSpace(c) || (c >= 0x2000 && c <= 0x2bff) || (c >= 0x3000 && c <= 0x303f) || c >= 0x1f000 ||
           (c >= 0xfe00 && c <= 0xfe0f) || c == 0x20e3;
}

// SDL_ttf shapes with one direction and script per font; right-to-left runs set them for the call.
class ShapingScope
{
public:
    ShapingScope(TTF_Font* font, bool rtl, uint8_t script) : _font(rtl ? font : nullptr)
    {
        if (!_font)
            return;
        TTF_SetFontDirection(_font, TTF_DIRECTION_RTL);
        TTF_SetFontScriptName(_font, script == kScriptHebrew ? "Hebr" : "Arab");
    }
    ~ShapingScope()
    {
        if (!_font)
            return;
        // Puts the font back to left to right and the unknown script, so that its next use is not
        // shaped with the settings of this run.
        TTF_SetFontDirection(_font, TTF_DIRECTION_LTR);
        TTF_SetFontScriptName(_font, "Zzzz");
    }
    // A copy would reset the font while the first scope is still in use.
    ShapingScope(const ShapingScope&) = delete;
    ShapingScope& operator=(const ShapingScope&) = delete;

private:
    TTF_Font* _font;
};

// Pixels above and below the baseline, both counted as positive. They stay zero when the font
// cannot be had.
struct FaceMetrics
{
    float ascent = 0.0f;
    float descent = 0.0f;
    // Emoji bitmaps are scaled by this from their fixed size.
    float scale = 1.0f;
};

FaceMetrics MetricsOf(EFontFace face, int pixelSize)
{
    FaceMetrics metrics;
    // For emoji the regular text font supplies the line height to fit into.
    TTF_Font* text = FontLibrary::Get(face == EFontFace::Emoji ? EFontFace::Regular : face, pixelSize);
    if (!text)
        return metrics;
    metrics.ascent = float(TTF_FontAscent(text));
    // SDL_ttf reports the descent as a negative number.
    metrics.descent = float(-TTF_FontDescent(text));
    if (face != EFontFace::Emoji)
        return metrics;
    // An emoji is as tall as a line of the text font, its baseline where the bitmap puts it.
    TTF_Font* emoji = FontLibrary::Get(EFontFace::Emoji, pixelSize);
    float height = metrics.ascent + metrics.descent;
    if (!emoji || TTF_FontHeight(emoji) <= 0)
        return metrics;
    metrics.scale = height / float(TTF_FontHeight(emoji));
    metrics.ascent = float(TTF_FontAscent(emoji)) * metrics.scale;
    metrics.descent = height - metrics.ascent;
    return metrics;
}

float Measure(EFontFace face, int pixelSize, bool rtl, uint8_t script, std::string_view text,
              std::string& scratch)
{
    if (text.empty())
        return 0.0f;
    TTF_Font* font = FontLibrary::Get(face, pixelSize);
    if (!font)
        return 0.0f;
    // SDL_ttf wants a terminated string and the view may end in the middle of the text; the
    // caller's buffer is reused to save allocations.
    scratch.assign(text);
    int w = 0, h = 0;
    {
        ShapingScope shaping(font, rtl, script);
        TTF_SizeUTF8(font, scratch.c_str(), &w, &h);
    }
    return face == EFontFace::Emoji ? float(w) * MetricsOf(face, pixelSize).scale : float(w);
}

// A stretch of the rebuilt text with one face, one size and one direction, given as byte offsets.
// It is the unit that is measured and moved between lines.
struct Item
{
    uint32_t begin = 0;
    uint32_t end = 0;
    uint16_t span = 0;
    EFontFace face = EFontFace::Regular;
    int pixelSize = 0;
    bool rtl = false;
    // Holds a character with a direction of its own. While this is false, rtl has no meaning until
    // ResolveDirections fills it in.
    bool strong = false;
    // Holds a strong character that is not a digit: digits alone neither set a paragraph's
    // direction nor pass theirs on (a number inside Arabic text belongs to that text).
    bool letter = false;
    uint8_t script = kScriptNone;
    // A zero-length item that only separates paragraphs; the newline itself is not written to the
    // text.
    bool newline = false;
    bool endsSpace = false;
    bool endsIdeograph = false;
    bool startsIdeograph = false;
    bool breakAfter = false;
    // Where the trailing spaces start.
    uint32_t trimEnd = 0;
    float width = 0.0f;
    float trimmedWidth = 0.0f;
};

// A part of an item placed on a line.
struct Segment
{
    uint32_t item = 0;
    uint32_t begin = 0;
    uint32_t end = 0;
    float width = 0.0f;
};

// Keeps references to the settings and to the layout's text, so both must outlive it.
class LayoutBuilder
{
public:
    LayoutBuilder(const TextSettings& settings, std::string& text) : _settings(settings), _text(text) {}

    void Itemize()
    {
        _spans = ParseRichText(_settings.text, _settings.richText);
        EFontFace preferred = _settings.fontStyle == EFontStyle::Bold ? EFontFace::Bold : EFontFace::Regular;
        Item* current = nullptr;
        bool afterJoiner = false;
        for (size_t s = 0; s < _spans.size(); ++s)
        {
            const std::string& spanText = _spans[s].text;
            int pixelSize = SpanPixelSize(s);
            size_t i = 0;
            while (i < spanText.size())
            {
                uint32_t begin = uint32_t(_text.size());
                uint32_t c = Decode(spanText, i);
                // Dropped, so "\r\n" ends one line, not two.
                if (c == '\r')
                    continue;
                if (c == '\n')
                {
                    Item& item = _items.emplace_back();
                    item.newline = true;
                    item.span = uint16_t(s);
                    item.pixelSize = pixelSize;
                    item.begin = item.end = item.trimEnd = begin;
                    // Makes the next character open a new item, so no item crosses a paragraph.
                    current = nullptr;
                    afterJoiner = false;
                    continue;
                }
                // The lookahead uses a copy, so i stays put. It does not look into the next span:
                // at the end of this one it is 0.
                size_t peek = i;
                uint32_t next = i < spanText.size() ? Decode(spanText, peek) : 0;
                // Part of the character before it, such as what follows a joiner: it keeps that
                // item and its face, even across a span border.
                bool extends = current && (afterJoiner || FontLibrary::IsClusterExtender(c));
                EFontFace face = extends ? current->face : FontLibrary::FaceFor(c, next, preferred);
                bool space = IsSpace(c);
                bool ideograph = IsIdeograph(c);
                bool strong = !IsNeutral(c);
                bool rtl = IsRtl(c);
                // Besides a change of span, face or direction, a new item starts after spaces, on
                // both sides of an ideograph, and at a space after a number. "abc 12 " in one face
                // becomes "abc ", "12" and " ". The last cut lets ResolveDirections give that
                // space another direction than the number.
                bool split = !current || current->span != s || current->face != face ||
                             (strong && current->strong && current->rtl != rtl) ||
                             (current->endsSpace && !space) || current->endsIdeograph || ideograph ||
                             (space && IsNumberItem(*current));
                if (extends)
                    split = false;
                if (split)
                {
                    // Adding an item may move the vector's storage; the old pointer is replaced
                    // here before it is used again.
                    current = &_items.emplace_back();
                    current->begin = begin;
                    current->span = uint16_t(s);
                    current->face = face;
                    current->pixelSize = pixelSize;
                    current->startsIdeograph = ideograph;
                }
                // A tab is measured and drawn as one space.
                AppendCodePoint(c == '\t' ? uint32_t(' ') : c);
                current->end = uint32_t(_text.size());
                // Stays behind while spaces follow, so it marks the end of the visible part.
                if (!space)
                    current->trimEnd = current->end;
                // The first strong character sets the direction; a later one that disagrees has
                // already caused a split.
                if (strong && !current->strong)
                {
                    current->strong = true;
                    current->rtl = rtl;
                }
                if (strong && !IsDigit(c))
                    current->letter = true;
                if (rtl && current->script == kScriptNone)
                    current->script = ScriptOf(c);
                current->endsSpace = space;
                current->endsIdeograph = ideograph;
                // U+200D, the zero width joiner, glues the next code point to this one.
                afterJoiner = c == 0x200d;
            }
        }
        // A second pass, because a break after an item also depends on the one that follows. An
        // item without a break, such as a number before its space, is kept on the same line as the
        // next where the width allows.
        for (size_t k = 0; k < _items.size(); ++k)
        {
            Item& item = _items[k];
            bool nextIdeograph = k + 1 < _items.size() && _items[k + 1].startsIdeograph;
            item.breakAfter = item.endsSpace || item.endsIdeograph || nextIdeograph ||
                              (k + 1 < _items.size() && _items[k + 1].newline);
            // An item of spaces alone never moved trimEnd from 0. Raising it to the item's start
            // makes the trimmed width zero.
            if (item.trimEnd < item.begin)
                item.trimEnd = item.begin;
        }
    }

    // Items without a direction of their own take the one before them in their paragraph, or the
    // paragraph's (its first strong letter's) direction; see NeutralAfterNumberIsRtl for the
    // spaces after a number.
    void ResolveDirections()
    {
        size_t start = 0;
        while (start < _items.size())
        {
            size_t end = start;
            while (end < _items.size() && !_items[end].newline)
                ++end;
            // One entry per paragraph, in the order in which BreakLines counts them.
            _paragraphRtl.push_back(ParagraphIsRtl(start, end));
            bool previous = _paragraphRtl.back();
            bool afterNumber = false;
            // In "12 לפ" the paragraph is right to left but the number is not, so the space would
            // follow the number. The next letter is right to left, so the space joins that side
            // and stays between the two once the pieces are reordered.
            for (size_t k = start; k < end; ++k)
            {
                if (!_items[k].strong)
                    _items[k].rtl = previous || (afterNumber && NeutralAfterNumberIsRtl(k, end));
                else
                    afterNumber = IsNumberItem(_items[k]);
                previous = _items[k].rtl;
            }
            // Skips the newline item that ended the paragraph.
            start = end + 1;
        }
    }

    // Runs after ResolveDirections because the width is measured with the item's direction.
    void MeasureItems()
    {
        for (Item& item : _items)
        {
            if (item.newline)
                continue;
            item.width = MeasureRange(item, item.begin, item.end);
            item.trimmedWidth =
                item.trimEnd == item.end ? item.width : MeasureRange(item, item.begin, item.trimEnd);
        }
    }

    void BreakLines()
    {
        // A width of zero or less means no limit, not one character per line.
        bool wraps = _settings.horizontalOverflow == EHorizontalWrapMode::Wrap && _settings.extents.x > 0.0f;
        // Half a pixel of slack, so a text measured at exactly the box width does not wrap through
        // rounding.
        float limit = _settings.extents.x * _settings.pixelsPerUnit + 0.5f;
        std::vector<Segment> line;
        float lineWidth = 0.0f;
        // Items gathered so far without a permitted break between them.
        std::vector<uint32_t> word;
        size_t paragraph = 0;

        auto endLine = [&]
        {
            // The moved-from vector is cleared so that it starts the next line in a known state.
            _rawLines.push_back({std::move(line), paragraph});
            line.clear();
            lineWidth = 0.0f;
        };
        auto placeWord = [&]
        {
            if (word.empty())
                return;
            float wordWidth = 0.0f;
            // The last item counts without its trailing spaces, which may hang over the edge. With
            // a limit of 100.5 and 60 already used, a word 45 wide, 40 without its space, still
            // fits.
            for (size_t k = 0; k < word.size(); ++k)
                wordWidth += k + 1 < word.size() ? _items[word[k]].width : _items[word[k]].trimmedWidth;
            if (wraps && !line.empty() && lineWidth + wordWidth > limit)
                endLine();
            // Tested again after the possible endLine above: a word too wide for a whole line
            // first gets a fresh line and is then split there.
            if (wraps && line.empty() && wordWidth > limit)
                SplitWord(word, limit, line, lineWidth, endLine);
            else
                for (uint32_t index : word)
                {
                    line.push_back({index, _items[index].begin, _items[index].end, _items[index].width});
                    lineWidth += _items[index].width;
                }
            word.clear();
        };

        for (uint32_t k = 0; k < _items.size(); ++k)
        {
            if (_items[k].newline)
            {
                // The pending word belongs to the paragraph that ends here, so it is placed before
                // the count goes up.
                placeWord();
                endLine();
                ++paragraph;
                continue;
            }
            word.push_back(k);
            if (_items[k].breakAfter)
                placeWord();
        }
        placeWord();
        // Closes the last line even when it is empty, so an empty text still has one line and the
        // height of one.
        endLine();
    }

    void BuildPieces(std::vector<TextPiece>& pieces, std::vector<TextLine>& lines, float& width,
                     float& height, bool& truncated)
    {
        // The height of a line without pieces, as between two newlines.
        FaceMetrics base =
            MetricsOf(_settings.fontStyle == EFontStyle::Bold ? EFontFace::Bold : EFontFace::Regular,
                      _settings.PixelSize());
        bool truncates =
            _settings.verticalOverflow == EVerticalWrapMode::Truncate && _settings.extents.y > 0.0f;
        float maxHeight = _settings.extents.y * _settings.pixelsPerUnit + 0.5f;
        float top = 0.0f;
        for (auto& [segments, paragraph] : _rawLines)
        {
            // Spaces at the end of a line take no room.
            if (!segments.empty())
            {
                Segment& last = segments.back();
                const Item& item = _items[last.item];
                if (last.end == item.end && item.trimEnd < item.end)
                {
                    // A split can leave a segment made of trailing spaces alone. Its start then
                    // lies at or past trimEnd, the maximum makes it empty, and the loop below
                    // skips it.
                    last.end = std::max(last.begin, item.trimEnd);
                    last.width = last.begin == item.begin ? item.trimmedWidth
                                                          : MeasureRange(item, last.begin, last.end);
                }
            }
            TextLine line;
            line.firstPiece = uint32_t(pieces.size());
            // A text ending in a newline has one line more than ResolveDirections saw paragraphs:
            // "abc\n" gives two lines but one entry. The extra line is left to right.
            line.rtl = paragraph < _paragraphRtl.size() && _paragraphRtl[paragraph];
            for (const Segment& segment : segments)
            {
                if (segment.end <= segment.begin)
                    continue;
                const Item& item = _items[segment.item];
                // Looks back within this line only; pieces of different lines are not joined.
                TextPiece* last = pieces.size() > line.firstPiece ? &pieces.back() : nullptr;
                // Neighbouring stretches that look alike become one piece, so they are shaped and
                // drawn together. An item without a script, such as a space, may join a piece that
                // has one, but not the other way round.
                if (last && last->begin + last->length == segment.begin && last->face == item.face &&
                    last->pixelSize == item.pixelSize && last->rtl == item.rtl &&
                    last->color == SpanColor(item.span) && (last->script == item.script || !item.script))
                {
                    last->length = segment.end - last->begin;
                    continue;
                }
                TextPiece& piece = pieces.emplace_back();
                piece.begin = segment.begin;
                piece.length = segment.end - segment.begin;
                piece.face = item.face;
                piece.pixelSize = item.pixelSize;
                piece.rtl = item.rtl;
                piece.script = item.script;
                piece.color = SpanColor(item.span);
            }
            line.pieceCount = uint32_t(pieces.size()) - line.firstPiece;
            float ascent = 0.0f, descent = 0.0f;
            for (uint32_t p = line.firstPiece; p < pieces.size(); ++p)
            {
                TextPiece& piece = pieces[p];
                FaceMetrics metrics = MetricsOf(piece.face, piece.pixelSize);
                piece.ascent = metrics.ascent;
                piece.descent = metrics.descent;
                // Measured anew, because a merged run can come out wider or narrower than the sum
                // of its items.
                piece.width = Measure(piece.face, piece.pixelSize, piece.rtl, piece.script,
                                      std::string_view(_text).substr(piece.begin, piece.length), _scratch);
                ascent = std::max(ascent, piece.ascent);
                descent = std::max(descent, piece.descent);
            }
            if (line.pieceCount == 0)
            {
                ascent = base.ascent;
                descent = base.descent;
            }
            // Has to come before the x positions, which follow the order on screen and not the
            // order of the text.
            OrderVisually(pieces, line);
            float x = 0.0f;
            for (uint32_t p = line.firstPiece; p < pieces.size(); ++p)
            {
                pieces[p].x = x;
                x += pieces[p].width;
            }
            line.width = x;
            line.ascent = ascent;
            line.descent = descent;
            line.top = top;
            if (truncates && !lines.empty() && top + ascent + descent > maxHeight)
            {
                truncated = true;
                pieces.resize(line.firstPiece);
                break;
            }
            lines.push_back(line);
            // The spacing moves the next line but does not enlarge the last one: three lines of 20
            // at spacing 1.5 start at 0, 30 and 60, and the height is 80.
            top += (ascent + descent) * _settings.lineSpacing;
        }
        width = 0.0f;
        for (const TextLine& line : lines)
            width = std::max(width, line.width);
        const float factor = HorizontalFactor(_settings.alignment);
        // Lines are aligned within the widest line, not within the box, and start on whole pixels:
        // 61 in 100 with factor 0.5 gives 19.
        for (TextLine& line : lines)
            line.x = std::floor((width - line.width) * factor);
        height = lines.empty() ? 0.0f : lines.back().top + lines.back().ascent + lines.back().descent;
    }

private:
    static bool IsNumberItem(const Item& item) { return item.strong && !item.letter; }

    // The first strong letter decides; a paragraph of numbers and neutrals only is left to right.
    bool ParagraphIsRtl(size_t start, size_t end) const
    {
        // Numbers are passed over, so "12 לפ" is a right-to-left paragraph.
        for (size_t k = start; k < end; ++k)
            if (_items[k].letter)
                return _items[k].rtl;
        return false;
    }

    // A space between a number and right-to-left text belongs to that text, so it stays between
    // the two when the run is turned round ("12 لفتح", not "12لفتح " on screen).
    bool NeutralAfterNumberIsRtl(size_t k, size_t end) const
    {
        for (size_t next = k + 1; next < end; ++next)
            if (_items[next].letter)
                return _items[next].rtl;
        return false;
    }

    int SpanPixelSize(size_t span) const
    {
        // A size set in the rich text replaces the base size; both are scaled alike.
        float size = _spans[span].size > 0.0f ? _spans[span].size : _settings.fontSize;
        return std::max(1, int(std::lround(size * _settings.pixelsPerUnit)));
    }

    uint32_t SpanColor(uint16_t span) const
    {
        // A colour from the rich text keeps its alpha, while the base colour is made opaque, as in
        // CacheKey.
        if (_spans[span].color)
            return _spans[span].color->ToRgba32();
        return _settings.color.ToRgba32() | 0xff;
    }

    // Writes UTF-8 again, the reverse of Decode. Malformed input thus ends up in the text as an
    // encoded U+FFFD, and the later passes can decode it without trouble.
    void AppendCodePoint(uint32_t c)
    {
        if (c < 0x80)
            _text.push_back(char(c));
        else if (c < 0x800)
        {
            _text.push_back(char(0xc0 | c >> 6));
            _text.push_back(char(0x80 | (c & 0x3f)));
        }
        else if (c < 0x10000)
        {
            _text.push_back(char(0xe0 | c >> 12));
            _text.push_back(char(0x80 | (c >> 6 & 0x3f)));
            _text.push_back(char(0x80 | (c & 0x3f)));
        }
        else
        {
            _text.push_back(char(0xf0 | c >> 18));
            _text.push_back(char(0x80 | (c >> 12 & 0x3f)));
            _text.push_back(char(0x80 | (c >> 6 & 0x3f)));
            _text.push_back(char(0x80 | (c & 0x3f)));
        }
    }

    float MeasureRange(const Item& item, uint32_t begin, uint32_t end)
    {
        return Measure(item.face, item.pixelSize, item.rtl, item.script,
                       std::string_view(_text).substr(begin, end - begin), _scratch);
    }

    // A word wider than the whole line is broken between characters (clusters kept whole).
    template <typename EndLine>
    void SplitWord(const std::vector<uint32_t>& word, float limit, std::vector<Segment>& line,
                   float& lineWidth, EndLine& endLine)
    {
        // The parameters line and lineWidth are the variables that endLine resets. With a limit of
        // 100.5 and clusters 30 wide, the fourth would reach 120, so the first three become a
        // segment, the line ends, and the fourth starts the next segment.
        for (uint32_t index : word)
        {
            const Item& item = _items[index];
            std::string_view text(_text);
            uint32_t segmentBegin = item.begin;
            size_t i = item.begin;
            bool afterJoiner = false;
            while (i < item.end)
            {
                size_t clusterBegin = i;
                Decode(text, i);
                // Extend over the rest of the cluster.
                while (i < item.end)
                {
                    size_t peek = i;
                    uint32_t c = Decode(text, peek);
                    if (!(afterJoiner || FontLibrary::IsClusterExtender(c)))
                        break;
                    afterJoiner = c == 0x200d;
                    i = peek;
                }
                afterJoiner = false;
                // The whole segment is measured again for each cluster, since shaping can make a
                // run differ from the sum of its parts.
                float width = MeasureRange(item, segmentBegin, uint32_t(i));
                // The second condition keeps a cluster wider than the limit on an empty line
                // instead of ending that line with nothing on it.
                if (lineWidth + width > limit && (segmentBegin < clusterBegin || !line.empty()))
                {
                    if (segmentBegin < clusterBegin)
                        line.push_back({index, segmentBegin, uint32_t(clusterBegin),
                                        MeasureRange(item, segmentBegin, uint32_t(clusterBegin))});
                    endLine();
                    segmentBegin = uint32_t(clusterBegin);
                }
            }
            // What is left stays on the open line, where the next item of the word or the next
            // word may follow.
            float width = MeasureRange(item, segmentBegin, item.end);
            line.push_back({index, segmentBegin, item.end, width});
            lineWidth += width;
        }
    }

    // Right-to-left paragraphs run their pieces from the right, keeping left-to-right stretches
    // (numbers, Latin words) in their own order; left-to-right paragraphs reverse only their
    // right-to-left stretches.
    static void OrderVisually(std::vector<TextPiece>& pieces, const TextLine& line)
    {
        auto first = pieces.begin() + line.firstPiece;
        // Relies on the line's pieces being the last ones added.
        auto last = pieces.end();
        if (line.rtl)
            std::reverse(first, last);
        // In a right-to-left line the pieces A 1 2 B, with 1 and 2 left to right, are first
        // reversed to B 2 1 A, and turning the left-to-right run back gives B 1 2 A. In a
        // left-to-right line only the right-to-left runs are turned.
        const bool flipRuns = !line.rtl;
        for (auto it = first; it != last;)
        {
            if (it->rtl != flipRuns)
            {
                ++it;
                continue;
            }
            auto runEnd = it;
            while (runEnd != last && runEnd->rtl == flipRuns)
                ++runEnd;
            std::reverse(it, runEnd);
            it = runEnd;
        }
    }

    const TextSettings& _settings;
    std::string& _text;
    std::vector<TextSpan> _spans;
    std::vector<Item> _items;
    std::vector<bool> _paragraphRtl;
    struct RawLine
    {
        std::vector<Segment> segments;
        size_t paragraph = 0;
    };
    std::vector<RawLine> _rawLines;
    std::string _scratch;
};
} // namespace

TextLayout TextLayout::Build(const TextSettings& settings)
{
    // The builder writes straight into the layout's text, which the offsets of the pieces refer
    // to.
    TextLayout layout;
    LayoutBuilder builder(settings, layout._text);
    builder.Itemize();
    builder.ResolveDirections();
    builder.MeasureItems();
    builder.BreakLines();
    builder.BuildPieces(layout._pieces, layout._lines, layout._width, layout._height, layout._truncated);
    return layout;
}

// Returns a surface the caller must free, or null when there is nothing to draw or no piece could
// be rendered.
SDL_Surface* TextLayout::Rasterize() const
{
    int width = int(std::ceil(_width));
    int height = int(std::ceil(_height));
    if (width <= 0 || height <= 0 || _pieces.empty())
        return nullptr;
    SDL_Surface* target = nullptr;
    std::string scratch;
    for (const TextLine& line : _lines)
    {
        for (uint32_t p = line.firstPiece; p < line.firstPiece + line.pieceCount; ++p)
        {
            const TextPiece& piece = _pieces[p];
            TTF_Font* font = FontLibrary::Get(piece.face, piece.pixelSize);
            if (!font)
                continue;
            scratch.assign(PieceText(piece));
            // The colour is packed with red in the top byte and alpha in the lowest.
            SDL_Color color{uint8_t(piece.color >> 24), uint8_t(piece.color >> 16), uint8_t(piece.color >> 8),
                            uint8_t(piece.color)};
            SDL_Surface* rendered = nullptr;
            {
                ShapingScope shaping(font, piece.rtl, piece.script);
                rendered = TTF_RenderUTF8_Blended(font, scratch.c_str(), color);
            }
            if (!rendered)
                continue;
            if (piece.face == EFontFace::Emoji)
            {
                // Emoji come out at their bitmap size and are brought to the size the layout
                // reserved for the piece.
                int w = std::max(1, int(std::lround(piece.width)));
                int h = std::max(1, int(std::lround(piece.ascent + piece.descent)));
                SDL_Surface* scaled = SurfaceOps::Scale(rendered, w, h);
                SDL_FreeSurface(rendered);
                rendered = scaled;
            }
            int x = int(std::lround(line.x + piece.x));
            // Lines up the baselines: in a line with ascent 30 a piece with ascent 20 starts 10
            // lower.
            int y = int(std::lround(line.top + line.ascent - piece.ascent));
            // One piece filling the picture is the picture.
            if (_pieces.size() == 1 && x == 0 && y == 0 && rendered->w == width && rendered->h == height &&
                rendered->format->format == SDL_PIXELFORMAT_ARGB8888)
                return rendered;
            // Created at the first piece that needs it, so it stays null when none was rendered.
            if (!target)
                target = SurfaceOps::CreateSurface(width, height);
            SurfaceOps::BlendOnto(rendered, target, x, y);
            SDL_FreeSurface(rendered);
        }
    }
    return target;
}
} // namespace Engine
