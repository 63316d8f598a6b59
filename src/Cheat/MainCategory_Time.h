#pragma once

#include "Cheat/ICheatCategory.h"

#include <cstdint>
#include <optional>
#include <string>

namespace VornFramework
{
// "Time": moves the game clock by a stored developer offset (seconds).
class MainCategory_Time : public ICheatCategory
{
public:
    static constexpr const char* OffsetKey = "PROFILE_DAY_OFFSET";

    std::string Category() const override { return "Time"; }
    void InitCategory(CheatController& manager) override;

    // The offset, read from its preference on first use.
    static int64_t CheatTimeOffset();
    // Kept in memory, in the preference and in the game clock alike; the preference holds a
    // 32-bit int, so the value is clamped into that range first.
    static void SetCheatTimeOffset(int64_t seconds);
    // Developer mode at start: the stored offset moves the clock from the first frame, so the
    // clock and the label agree before the first press.
    static void ApplyStoredOffset();
    // Forgets the value read, so the next read loads the preference again.
    static void ForgetOffset() { _cheatTimeOffset.reset(); }

    // "{weekday} {hour} {minute}" and "MM/dd/yyyy HH:mm:ss" of the game clock.
    static std::string WeekClockText();
    static std::string DateTimeText();

private:
    static inline std::optional<int64_t> _cheatTimeOffset;
};
} // namespace VornFramework
