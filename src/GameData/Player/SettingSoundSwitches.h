#pragma once

#include "VornFramework/Sound/ISoundSwitches.h"

namespace VornFramework
{
// The sound manager's switches read from and written to the player's settings record, so a
// change from the sound side also reaches the ads' audio and every other reader of the settings.
class SettingSoundSwitches final : public ISoundSwitches
{
public:
    bool EnableMusic() const override;
    void SetEnableMusic(bool enable) override;
    bool EnableSound() const override;
    void SetEnableSound(bool enable) override;
};
} // namespace VornFramework
