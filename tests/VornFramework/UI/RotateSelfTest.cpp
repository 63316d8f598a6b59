/*
 * Checks that RotateSelf adds Speed degrees per second to the local rotation while enabled, and
 * leaves the angle alone once disabled.
 */
#include "VornFramework/UI/RotateSelf.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "VornFramework/UIModule/ViewFixture.h"

namespace
{
using VornFramework::RotateSelf;

class RotateSelfTest : public ViewTest::ViewFixture
{
};

TEST_F(RotateSelfTest, TurnsAtItsSpeedWhileEnabledAndStopsWhereItIs)
{
    struct Case
    {
        int32_t speed;
        int frames;
        float expected;
    };
    // Each angle is speed times frames times 0.1 s: 120 x 0.5 gives 60, and -90 x 0.2 gives -18,
    // which keeps its sign and is not turned into 342.
    for (const Case& c :
         {Case{120, 5, 60.0f}, Case{20, 10, 20.0f}, Case{-90, 2, -18.0f}, Case{120, 40, 120.0f}})
    {
        Engine::GameObject* object = Engine::GameObject::Create("Glow");
        auto* rotate = object->AddComponent<RotateSelf>();
        rotate->Speed = c.speed;
        // A frame of zero length lets the new component start without turning, so the frames that
        // follow count in full.
        Step(1, 0.0f);
        Step(c.frames, 0.1f);
        // Kept within one turn: 480 degrees reads as 120.
        EXPECT_NEAR(object->GetTransform()->LocalRotation(), c.expected, 0.01f)
            << c.speed << " x" << c.frames;
        rotate->SetEnabled(false);
        Step(5, 0.1f);
        EXPECT_NEAR(object->GetTransform()->LocalRotation(), c.expected, 0.01f) << "disabled, it stays";
        Engine::GameObject::Destroy(object);
        Step(1, 0.0f);
    }
}

TEST_F(RotateSelfTest, TurnsAHundredAndTwentyDegreesASecondByDefault)
{
    Engine::GameObject* object = Engine::GameObject::Create("Glow");
    EXPECT_EQ(object->AddComponent<RotateSelf>()->Speed, 120);
}
} // namespace
