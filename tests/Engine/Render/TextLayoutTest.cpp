/*
 * Checks how text becomes lines and pieces: wrapping, truncation, choice of font, direction,
 * alignment and the final picture. Tests build a layout from settings and then read its lines,
 * each of which points to a range in one shared list of pieces. Expected sizes are mostly taken
 * from other measured layouts rather than fixed numbers, so they do not hang on exact font
 * metrics.
 */
#include "Engine/Render/TextLayout.h"

#include <SDL2/SDL_surface.h>
#include <gtest/gtest.h>

namespace
{
using namespace Engine;

// A width or height of zero sets no limit, so by default text breaks only at its newlines and
// nothing is cut.
TextSettings Settings(std::string text, float width = 0.0f, float height = 0.0f)
{
    TextSettings settings;
    settings.text = std::move(text);
    settings.fontSize = 32;
    settings.extents = {width, height};
    settings.color = Color::White();
    return settings;
}

// Puts brackets round each piece so that piece boundaries show in the comparison: one piece gives
// "[one]", two give "[a][b]", and an empty line gives "".
std::vector<std::string> LineTexts(const TextLayout& layout)
{
    std::vector<std::string> lines;
    for (const TextLine& line : layout.Lines())
    {
        std::string text;
        for (uint32_t p = line.firstPiece; p < line.firstPiece + line.pieceCount; ++p)
            text += "[" + std::string(layout.PieceText(layout.Pieces()[p])) + "]";
        lines.push_back(text);
    }
    return lines;
}

TEST(TextLayout, WrapsAtSpacesAndBreaksOverlongWords)
{
    // The limit is the measured width of the second expected line plus a little slack, so the
    // break falls before "gamma" whatever the font's exact widths.
    float limit = TextLayout::Build(Settings("gamma delta")).Width() + 2.0f;
    TextLayout layout = TextLayout::Build(Settings("alpha beta gamma delta", limit));
    // The space at the break belongs to neither line, otherwise "[alpha beta ]" would appear.
    EXPECT_EQ(LineTexts(layout), (std::vector<std::string>{"[alpha beta]", "[gamma delta]"}));
    for (const TextLine& line : layout.Lines())
        EXPECT_LE(line.width, limit + 0.5f);

    TextLayout word = TextLayout::Build(Settings("abcdefghijklmnopqrstuvwxyz", 150));
    ASSERT_GE(word.Lines().size(), 3u);
    std::string joined;
    for (const std::string& line : LineTexts(word))
        joined += line;
    // The 26 letters plus one pair of brackets per line, so three lines give 32. A lost or doubled
    // letter, or a line split into two pieces, would change the sum.
    EXPECT_EQ(joined.size(), 26u + 2 * word.Lines().size());
    for (const TextLine& line : word.Lines())
        EXPECT_LE(line.width, 150.5f);

    // The same text and limit as above; only the overflow mode keeps it on one line.
    TextSettings overflow = Settings("alpha beta gamma delta", limit);
    overflow.horizontalOverflow = EHorizontalWrapMode::Overflow;
    EXPECT_EQ(TextLayout::Build(overflow).Lines().size(), 1u);
}

TEST(TextLayout, NewlinesAndTruncation)
{
    TextLayout layout = TextLayout::Build(Settings("one\n\nthree"));
    // The empty line has no pieces but still counts as a line and takes up height.
    EXPECT_EQ(LineTexts(layout), (std::vector<std::string>{"[one]", "", "[three]"}));
    float lineHeight = layout.Lines()[1].top - layout.Lines()[0].top;
    EXPECT_GT(lineHeight, 30.0f);

    // Room for two lines: the third is dropped; the first always stays.
    TextLayout cut = TextLayout::Build(Settings("one\ntwo\nthree", 0, lineHeight * 2.2f));
    EXPECT_EQ(cut.Lines().size(), 2u);
    EXPECT_TRUE(cut.Truncated());
    // A height of 5 is less than a single line, yet one line remains.
    EXPECT_EQ(TextLayout::Build(Settings("one\ntwo", 0, 5)).Lines().size(), 1u);
}

TEST(TextLayout, PicksTheFontThatHasTheGlyph)
{
    TextLayout layout = TextLayout::Build(Settings("Hi 中文 🍎⭐ ok ✔"));
    std::vector<std::pair<std::string, EFontFace>> pieces;
    for (const TextPiece& piece : layout.Pieces())
        pieces.emplace_back(std::string(layout.PieceText(piece)), piece.face);
    // Neighbouring characters that use the same font form one piece, so the two emoji stay
    // together, while the space between the Chinese text and the emoji returns to the regular
    // font.
    const std::vector<std::pair<std::string, EFontFace>> expected = {{"Hi ", EFontFace::Regular},
                                                                     {"中文", EFontFace::Cjk},
                                                                     {" ", EFontFace::Regular},
                                                                     {"🍎⭐", EFontFace::Emoji},
                                                                     {" ok ✔", EFontFace::Regular}};
    EXPECT_EQ(pieces, expected);

    // An emoji selector turns a text symbol into the colour glyph; a joined sequence stays whole.
    TextLayout heart = TextLayout::Build(Settings("❤️ 👨‍👩‍👧"));
    // The heart with its selector, the space, and the joined family; a sequence that fell apart
    // would give more pieces.
    ASSERT_EQ(heart.Pieces().size(), 3u);
    EXPECT_EQ(heart.Pieces()[0].face, EFontFace::Emoji);
    EXPECT_EQ(heart.PieceText(heart.Pieces()[2]), "👨‍👩‍👧");
    EXPECT_EQ(heart.Pieces()[2].face, EFontFace::Emoji);
    // One glyph wide, not three.
    EXPECT_NEAR(heart.Pieces()[2].width, heart.Pieces()[0].width, 1.0f);
}

TEST(TextLayout, EmojiAreScaledToTheLine)
{
    TextLayout text = TextLayout::Build(Settings("Ag"));
    TextLayout emoji = TextLayout::Build(Settings("🍎"));
    // Without scaling, an emoji would make its line taller than one of plain letters.
    EXPECT_NEAR(emoji.Height(), text.Height(), 1.0f);
    EXPECT_LT(emoji.Width(), text.Height() * 1.3f);
}

TEST(TextLayout, RightToLeftRunsAreOrderedFromTheRight)
{
    // An Arabic paragraph with a number and a Latin word inside: the left-to-right stretch keeps
    // its order and stands to the left of the Arabic it follows.
    TextLayout layout = TextLayout::Build(Settings("مرحبا 123 ok"));
    ASSERT_EQ(layout.Lines().size(), 1u);
    EXPECT_TRUE(layout.Lines()[0].rtl);
    // Pieces are listed in screen order, left to right, so the text that comes last in the string
    // is piece 0 here.
    ASSERT_EQ(layout.Pieces().size(), 2u);
    EXPECT_EQ(layout.PieceText(layout.Pieces()[0]), "123 ok");
    EXPECT_FALSE(layout.Pieces()[0].rtl);
    EXPECT_TRUE(layout.Pieces()[1].rtl);
    // Script 1 marks Arabic here, and the Hebrew piece below has 2.
    EXPECT_EQ(layout.Pieces()[1].script, 1);
    EXPECT_LT(layout.Pieces()[0].x, layout.Pieces()[1].x);

    // Inside a left-to-right paragraph only the Hebrew words turn round.
    TextLayout mixed = TextLayout::Build(Settings("go שלום עולם now"));
    EXPECT_FALSE(mixed.Lines()[0].rtl);
    // Both Hebrew words and the space between them form a single piece, with the Latin words on
    // either side.
    ASSERT_EQ(mixed.Pieces().size(), 3u);
    EXPECT_EQ(mixed.PieceText(mixed.Pieces()[0]), "go ");
    EXPECT_TRUE(mixed.Pieces()[1].rtl);
    EXPECT_EQ(mixed.Pieces()[1].script, 2);
    EXPECT_EQ(mixed.PieceText(mixed.Pieces()[2]), "now");
}

TEST(TextLayout, AlignsLinesInsideTheBlockAndRasterises)
{
    TextSettings settings = Settings("a much longer line\nshort");
    // No width is set, so the block is as wide as its longest line, and the short line's right
    // edge must meet that width.
    settings.alignment = ETextAnchor::UpperRight;
    TextLayout layout = TextLayout::Build(settings);
    ASSERT_EQ(layout.Lines().size(), 2u);
    const TextLine& shortLine = layout.Lines()[1];
    EXPECT_NEAR(shortLine.x + shortLine.width, layout.Width(), 1.0f);

    SDL_Surface* picture = layout.Rasterize();
    ASSERT_NE(picture, nullptr);
    // Sizes round up, so a width of 100.2 gives 101 pixels and the last partly covered column is
    // not cut off.
    EXPECT_EQ(picture->w, int(std::ceil(layout.Width())));
    EXPECT_EQ(picture->h, int(std::ceil(layout.Height())));
    SDL_FreeSurface(picture);
    // Empty text has no picture at all, so callers must expect null.
    EXPECT_EQ(TextLayout::Build(Settings("")).Rasterize(), nullptr);
}

TEST(TextLayout, BrokenUtf8IsReplacedNotPassedOn)
{
    TextLayout layout = TextLayout::Build(Settings("ok\xff\xfe!"));
    // Neither byte can occur in valid UTF-8, and each one becomes its own U+FFFD (EF BF BD): 5
    // bytes in, 9 bytes out.
    EXPECT_EQ(layout.Text(), "ok\xEF\xBF\xBD\xEF\xBF\xBD!");
    SDL_Surface* picture = layout.Rasterize();
    EXPECT_NE(picture, nullptr);
    SDL_FreeSurface(picture);
}
} // namespace
