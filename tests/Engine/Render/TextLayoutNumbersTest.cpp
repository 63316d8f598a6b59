#include "Engine/Render/TextLayout.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{
using namespace Engine;

// The pieces of the first line, left to right on screen.
std::vector<std::string> VisualPieces(const std::string& text)
{
    TextSettings settings;
    settings.text = text;
    settings.fontSize = 32;
    TextLayout layout = TextLayout::Build(settings);
    std::vector<std::string> pieces;
    for (const TextPiece& piece : layout.Pieces())
        pieces.emplace_back(layout.PieceText(piece));
    return pieces;
}

bool FirstLineRtl(const std::string& text)
{
    TextSettings settings;
    settings.text = text;
    return TextLayout::Build(settings).Lines()[0].rtl;
}

TEST(TextLayoutNumbers, ANumberDoesNotDecideTheParagraphDirection)
{
    // Minutes and seconds in Arabic: read from the right, 2 minutes comes first.
    EXPECT_TRUE(FirstLineRtl("2د 5ث"));
    EXPECT_EQ(VisualPieces("2د 5ث"), (std::vector<std::string>{"ث", "5", "د ", "2"}));
    EXPECT_FALSE(FirstLineRtl("12/30"));
    EXPECT_FALSE(FirstLineRtl("5 left"));
}

TEST(TextLayoutNumbers, SpaceBetweenANumberAndArabicStaysBetweenThem)
{
    EXPECT_EQ(VisualPieces("بلغ المستوى 12 لفتح"),
              (std::vector<std::string>{"لفتح", " ", "12", "بلغ المستوى "}));
    // Before Latin text the space stays with the left-to-right stretch.
    EXPECT_EQ(VisualPieces("مرحبا 123 ok"), (std::vector<std::string>{"123 ok", "مرحبا "}));
    EXPECT_EQ(VisualPieces("Level 12 ok"), (std::vector<std::string>{"Level 12 ok"}));
}
} // namespace
