#pragma once

#include "VornFramework/Sound/ISoundSwitches.h"

namespace VornFramework
{
// The switches straight from their boolean preferences "_enableMusic" and "_enableSound" (on
// when absent), written at once without a flush. The sound manager's default until the settings
// record is plugged in.
class PreferenceSoundSwitches final : public ISoundSwitches
{
public:
    static constexpr const char* MusicKey = "_enableMusic";
    static constexpr const char* SoundKey = "_enableSound";

    bool EnableMusic() const override;
    void SetEnableMusic(bool enable) override;
    bool EnableSound() const override;
    void SetEnableSound(bool enable) override;
};
} // namespace VornFramework
