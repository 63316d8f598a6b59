/*
 * Checks the easing functions and the keyed animation curves against values that can be worked out
 * by hand. Ease::Evaluate maps a progress from 0 to 1 onto an eased value; the tests pin its end
 * points, some points in between, and the overshoot of the back curves. AnimationCurve evaluates
 * cubic pieces between keys and can be read from and written to JSON, which is checked by
 * comparing a curve with its own round trip.
 */
#include "Engine/Tween/Ease.h"

#include "Engine/Tween/AnimationCurve.h"

#include <cmath>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace Engine
{
namespace
{
// The end point test runs over this list only, so an ease added to the enum is not covered until
// it is added here too.
constexpr EEase kAll[] = {
    EEase::Linear,    EEase::InSine,      EEase::OutSine,    EEase::InOutSine,  EEase::InQuad,
    EEase::OutQuad,   EEase::InOutQuad,   EEase::InCubic,    EEase::OutCubic,   EEase::InOutCubic,
    EEase::InQuart,   EEase::OutQuart,    EEase::InOutQuart, EEase::InExpo,     EEase::OutExpo,
    EEase::InOutExpo, EEase::InBack,      EEase::OutBack,    EEase::InOutBack,  EEase::InBounce,
    EEase::OutBounce, EEase::InOutBounce, EEase::InElastic,  EEase::OutElastic,
};

TEST(EaseTest, EveryEaseStartsAtZeroEndsAtOneAndClampsOutside)
{
    for (const EEase e : kAll)
    {
        SCOPED_TRACE(Ease::Name(e));
        // The end points are compared exactly and not within a tolerance, so that a finished tween
        // lands on its target value without a rounding remainder.
        EXPECT_EQ(Ease::Evaluate(e, 0.0f), 0.0f);
        EXPECT_EQ(Ease::Evaluate(e, 1.0f), 1.0f);
        EXPECT_EQ(Ease::Evaluate(e, -0.5f), 0.0f);
        EXPECT_EQ(Ease::Evaluate(e, 2.0f), 1.0f);
        // No jump at either end: just inside the range the value is close to the end point.
        EXPECT_NEAR(Ease::Evaluate(e, 1e-4f), 0.0f, 0.02f);
        EXPECT_NEAR(Ease::Evaluate(e, 1.0f - 1e-4f), 1.0f, 0.02f);
    }
}

TEST(EaseTest, KnownValues)
{
    struct Case
    {
        EEase ease;
        float t;
        float expected;
    };
    // Expected values follow from the curve shapes. OutQuad at 0.5 is 1 - 0.5 * 0.5 = 0.75,
    // InOutQuad at 0.25 is 2 * 0.0625 = 0.125, and InOutCubic at 0.25 is 4 * 0.015625 = 0.0625.
    // OutBounce first touches 1 at 1 / 2.75, about 0.364.
    const Case cases[] = {
        {EEase::Linear, 0.25f, 0.25f},
        {EEase::InQuad, 0.5f, 0.25f},
        {EEase::OutQuad, 0.5f, 0.75f},
        {EEase::InOutQuad, 0.25f, 0.125f},
        {EEase::InOutQuad, 0.75f, 0.875f},
        {EEase::InCubic, 0.5f, 0.125f},
        {EEase::OutCubic, 0.5f, 0.875f},
        {EEase::InOutCubic, 0.25f, 0.0625f},
        {EEase::InSine, 0.5f, 1.0f - std::cos(0.25f * 3.14159265f)},
        {EEase::OutSine, 0.5f, std::sin(0.25f * 3.14159265f)},
        {EEase::InOutSine, 0.5f, 0.5f},
        {EEase::InOutBack, 0.5f, 0.5f},
        {EEase::OutBounce, 1.0f / 2.75f, 1.0f},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::string(Ease::Name(c.ease)) + " at " + std::to_string(c.t));
        EXPECT_NEAR(Ease::Evaluate(c.ease, c.t), c.expected, 1e-5f);
    }
}

TEST(EaseTest, BackCurvesOvershootAndBounceStaysInside)
{
    // Both extremes start at the far side of the expected result, so the loop has to find the real
    // minimum and maximum among the 99 inner samples.
    float minIn = 1.0f;
    float maxOut = 0.0f;
    for (int i = 1; i < 100; ++i)
    {
        const float t = static_cast<float>(i) / 100.0f;
        minIn = std::min(minIn, Ease::Evaluate(EEase::InBack, t));
        maxOut = std::max(maxOut, Ease::Evaluate(EEase::OutBack, t));
        EXPECT_GE(Ease::Evaluate(EEase::OutBounce, t), 0.0f);
        EXPECT_LE(Ease::Evaluate(EEase::OutBounce, t), 1.0f);
    }
    EXPECT_NEAR(minIn, -0.1f, 0.01f); // the usual 10% pull-back
    EXPECT_NEAR(maxOut, 1.1f, 0.01f);
}

TEST(AnimationCurveTest, HermitePiecesBetweenKeysAndFlatOutside)
{
    // From (0, 0) to (2, 4) the slope is 2, so 0.5 gives 1. Times before the first key or after
    // the last hold that key's value instead of extrapolating.
    const auto linear = AnimationCurve::Linear(0.0f, 0.0f, 2.0f, 4.0f);
    EXPECT_FLOAT_EQ(linear.Evaluate(0.5f), 1.0f);
    EXPECT_FLOAT_EQ(linear.Evaluate(-1.0f), 0.0f);
    EXPECT_FLOAT_EQ(linear.Evaluate(3.0f), 4.0f);

    const auto smooth = AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    EXPECT_FLOAT_EQ(smooth.Evaluate(0.5f), 0.5f);
    // Flat tangents at both ends give 3t² - 2t³, which at 0.25 is 0.1875 - 0.03125 = 0.15625.
    EXPECT_FLOAT_EQ(smooth.Evaluate(0.25f), 0.15625f);

    // Infinite tangents turn the piece into a step: the left key's value 1 holds until the next
    // key's time is reached, where 5 takes over at once.
    AnimationCurve step({{0.0f, 1.0f, 0.0f, INFINITY}, {1.0f, 5.0f, INFINITY, 0.0f}});
    EXPECT_FLOAT_EQ(step.Evaluate(0.9f), 1.0f);
    EXPECT_FLOAT_EQ(step.Evaluate(1.0f), 5.0f);

    EXPECT_FLOAT_EQ(AnimationCurve().Evaluate(0.5f), 0.0f);
}

TEST(AnimationCurveTest, JsonRoundTripAndBadInput)
{
    AnimationCurve curve;
    // The keys are given in the wrong order and with tangents left out; both must be accepted.
    ASSERT_TRUE(AnimationCurve::FromJson(
        nlohmann::json::parse(R"({"keys":[{"time":1,"value":2},{"time":0,"value":0,"outTangent":1}]})"),
        curve));
    ASSERT_EQ(curve.Keys().size(), 2u);
    EXPECT_FLOAT_EQ(curve.Keys()[0].time, 0.0f); // sorted by time
    nlohmann::json out;
    curve.ToJson(out);
    AnimationCurve again;
    ASSERT_TRUE(AnimationCurve::FromJson(out, again));
    // The first key's outTangent of 1 adds 0.125 to the value at 0.5, so a tangent lost while
    // writing would show up here.
    EXPECT_FLOAT_EQ(again.Evaluate(0.5f), curve.Evaluate(0.5f));

    // The curve passed in still holds two keys from above. A failed parse has to leave it empty
    // and not with its old contents.
    EXPECT_FALSE(AnimationCurve::FromJson(nlohmann::json::parse(R"("curve")"), curve));
    EXPECT_TRUE(curve.Keys().empty());
    EXPECT_FALSE(AnimationCurve::FromJson(nlohmann::json::parse(R"([1, 2])"), curve));
}
} // namespace
} // namespace Engine
