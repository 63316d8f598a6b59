#pragma once

namespace VornFramework
{
// The player's music and sound switches as the sound manager reads and writes them. Setting a
// switch stores it (the settings record decides how).
class ISoundSwitches
{
public:
    virtual ~ISoundSwitches() = default;
    virtual bool EnableMusic() const = 0;
    virtual void SetEnableMusic(bool enable) = 0;
    virtual bool EnableSound() const = 0;
    virtual void SetEnableSound(bool enable) = 0;
};
} // namespace VornFramework
