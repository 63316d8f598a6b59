// The small pieces of the board's drawing: the rocket fire that follows the tile size, and the
// butterfly's circle and facing.
#include "Engine/Core/GameObject.h"
#include "Engine/Core/RectTransform.h"
#include "Engine/UI/UIParticle.h"
#include "Engine/UI/UiFixture.h"
#include "Views/Level/Board/ButterFly.h"
#include "Views/Level/Board/RocketFirePosAdapter.h"

#include <cmath>

namespace
{
using TileGamePlay::ButterFly;
using TileGamePlay::RocketFirePosAdapter;

class BoardPiecesTest : public UiTest::UiFixture
{
};

// At twice the width it was laid out for, the fire is twice as big and twice as far off; the base
// scale is read once, so repeated updates do not compound.
TEST_F(BoardPiecesTest, TheRocketFireFollowsTheTileWidth)
{
    Engine::GameObject* canvas = MakeCanvas();
    Engine::GameObject* tile = MakeRect(canvas, "Tile", 10, 20, 221.0516f, 250);
    Engine::GameObject* fire = MakeRect(canvas, "Fire", 0, 0, 40, 40);
    auto* particle = fire->AddComponent<Engine::UIParticle>();
    particle->SetScale(0.5f);
    auto* adapter = canvas->AddComponent<RocketFirePosAdapter>();
    adapter->uiParticle = Engine::MakeHandle(particle);
    adapter->parentRect = Engine::MakeHandle(tile->GetRectTransform());
    adapter->selfRect = Engine::MakeHandle(fire->GetRectTransform());
    for (int update = 0; update < 3; ++update)
    {
        adapter->UpdatePos();
        EXPECT_NEAR(particle->Scale(), 1.0f, 1e-4f) << update;
        EXPECT_NEAR(fire->GetRectTransform()->AnchoredPosition().x, 10.0f - 62.0f, 1e-3f);
        EXPECT_NEAR(fire->GetRectTransform()->AnchoredPosition().y, 20.0f - 86.0f, 1e-3f);
    }
}

TEST(ButterFly, FacingAndCircle)
{
    struct Case
    {
        float dx, dy;
        float clockwise, anticlockwise;
    };
    // Offsets from the circle's centre; anticlockwise faces the other way at the same point.
    const Case cases[] = {{0, 1, -90, 90}, {1, 0, -180, 0}, {0, -1, 90, 270}, {-1, 0, 0, 180}};
    for (const Case& c : cases)
    {
        EXPECT_NEAR(ButterFly::Facing(c.dx, c.dy, true), c.clockwise, 1e-3f) << c.dx << "," << c.dy;
        EXPECT_NEAR(ButterFly::Facing(c.dx, c.dy, false), c.anticlockwise, 1e-3f) << c.dx << "," << c.dy;
    }
    // Bearings from the up axis toward +x.
    EXPECT_NEAR(ButterFly::CircleOffset(0, 10).y, 10.0f, 1e-4f);
    EXPECT_NEAR(ButterFly::CircleOffset(90, 10).x, 10.0f, 1e-4f);
    EXPECT_NEAR(ButterFly::CircleOffset(180, 10).y, -10.0f, 1e-4f);
}
} // namespace
