/*
 * Checks that the vibration controller comes into being on its first access, stays the same object
 * afterwards, and hands a preset on to the platform's local haptics package.
 */
#include "VornFramework/Vibration/VibrationController.h"

#include "Platform/Vibration/LocalHapticsPackage.h"
#include "Platform/Vibration/VibrationPlatform.h"

#include <gtest/gtest.h>

namespace
{
using Platform::EHapticType;
using VornFramework::VibrationController;

TEST(VibrationControllerTest, MadeOnceOnFirstUseAndPlaysPresetsOnTheHapticsPackage)
{
    Platform::LocalHapticsPackage* haptics = Platform::VibrationPlatform::LocalHaptics();
    ASSERT_NE(haptics, nullptr);
    // The controller may already exist when this test runs, so the expected count depends on
    // `existed`: unchanged if it does, one higher if this access makes it.
    const int initialised = haptics->InitializeCount();
    const bool existed = VibrationController::InstanceExists();
    VibrationController& controller = VibrationController::Instance();
    EXPECT_EQ(&VibrationController::Instance(), &controller);
    EXPECT_EQ(haptics->InitializeCount(), existed ? initialised : initialised + 1);
    EXPECT_TRUE(VibrationController::InstanceExists());

    controller.Vibration(EHapticType::MediumImpact);
    ASSERT_FALSE(haptics->Played().empty());
    EXPECT_EQ(haptics->Played().back(), EHapticType::MediumImpact);
    EXPECT_EQ(haptics->ReleaseCount(), 0);
}
} // namespace
