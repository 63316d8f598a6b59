/*
 * Checks points on Bezier curves, the top of a parabolic arc, and a move along such an arc. The
 * curve and apex tests are pure arithmetic, compared within a small tolerance. The move needs a
 * reset application and an installed tween manager, since the ticks drive it.
 */
#include "VornFramework/Curve/CurveUtil.h"

#include "Engine/Core/Application.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Tween/TweenManager.h"
#include "VornFramework/Curve/BezierCurve.h"

#include <cmath>
#include <gtest/gtest.h>

namespace
{
using Engine::Vector3;
using VornFramework::BezierCurve;
using VornFramework::CurveUtil;

void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-4f)
{
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

TEST(BezierCurveTest, PointsAlongTheCurve)
{
    const std::vector<Vector3> quad{{0, 0, 0}, {5, 10, 0}, {10, 0, 2}};
    struct Case
    {
        float t;
        Vector3 expected;
    };
    // Positions outside 0 to 1 are held at the ends. At 0.5 the weights are 0.25, 0.5 and 0.25, so
    // x is 0.5*5 + 0.25*10 = 5, y is 0.5*10 = 5 and z is 0.25*2 = 0.5.
    const Case cases[] = {
        {-0.5f, {0, 0, 0}}, {0.0f, {0, 0, 0}}, {0.5f, {5, 5, 0.5f}}, {1.0f, {10, 0, 2}}, {2.0f, {10, 0, 2}},
    };
    for (const Case& c : cases)
        ExpectNear(BezierCurve::GetPoint(c.t, quad), c.expected);
    // No points at all give zero, and a single point is returned for any position on the curve.
    ExpectNear(BezierCurve::GetPoint(0.3f, {}), Vector3::Zero());
    ExpectNear(BezierCurve::GetPoint(0.3f, {{4, 5, 6}}), {4, 5, 6});
    // High degrees keep exact weights: many copies of one point stay on it.
    std::vector<Vector3> many(20, Vector3{3, -2, 1});
    ExpectNear(BezierCurve::GetPoint(0.37f, many), {3, -2, 1}, 1e-3f);
}

TEST(BezierCurveTest, SamplesReuseTheResultArray)
{
    const std::vector<Vector3> quad{{0, 0, 0}, {5, 10, 0}, {10, 0, 0}};
    // The 99s mark slots that must stay untouched: ten samples go into an array of twelve, which
    // is neither shrunk nor overwritten past the tenth.
    std::vector<Vector3> result(12, Vector3{99, 99, 99});
    CurveUtil::GetBezierPoints(quad, 10, result);
    ASSERT_EQ(result.size(), 12u);
    ExpectNear(result[0], quad[0]);
    // The last sample lies exactly on the end point, so ten samples split the curve into nine
    // steps.
    ExpectNear(result[9], quad[2]);
    ExpectNear(result[10], {99, 99, 99});
    ExpectNear(result[11], {99, 99, 99});
    std::vector<Vector3> fresh = CurveUtil::GetBezierPoints(quad, 10);
    ASSERT_EQ(fresh.size(), 10u);
    ExpectNear(fresh[9], quad[2]);
    EXPECT_FLOAT_EQ(CurveUtil::GetDistance(0, 0, 3, 4), 5.0f);
}

// The apex takes its z from the start point: 1 here, not the 4 halfway to the target. An angle of
// 90 degrees gives the same apex as 45.
TEST(CurveUtilTest, ParabolaApex)
{
    // 45 degrees over a flat line of 10: the apex stands 5 up above the middle.
    ExpectNear(CurveUtil::GetParabolaApex({0, 0, 1}, {10, 0, 7}, 45), {5, 5, 1});
    ExpectNear(CurveUtil::GetParabolaApex({0, 0, 0}, {10, 0, 0}, 90),
               CurveUtil::GetParabolaApex({0, 0, 0}, {10, 0, 0}, 45));
    // Towards the left the arc still bulges to the left of the direction of travel.
    ExpectNear(CurveUtil::GetParabolaApex({10, 0, 0}, {0, 0, 0}, 45), {5, -5, 0});
}

TEST(CurveUtilTest, ParabolaMoveEndsOnTargetAndCallsBack)
{
    Engine::Application::Reset();
    Engine::TweenManager::Install();
    Engine::GameObject* star = Engine::GameObject::Create("Star");
    int done = 0;
    CurveUtil::DoParabolaMove(star->GetTransform(), {0, 0, 0}, {100, 0, 0}, 45, 0.5f, [&] { ++done; });
    Engine::Application::Tick(0.1f);
    Engine::Application::Tick(0.15f);
    // 0.25 of the 0.5 seconds have passed, so the object must be clearly off the straight line
    // between the two points.
    EXPECT_GT(star->GetTransform()->Position().y, 1.0f); // on the way up the arc
    // These ticks bring the total to 0.75 seconds, past the end, to show that the object rests on
    // the target and the callback is not repeated.
    for (int i = 0; i < 5; ++i)
        Engine::Application::Tick(0.1f);
    ExpectNear(star->GetTransform()->Position(), {100, 0, 0}, 1e-2f);
    EXPECT_EQ(done, 1);
    Engine::Application::Reset();
}
} // namespace
