#pragma once

#include <functional>

namespace VornFramework
{
// The four player switches, each a boolean preference that defaults to on. A setter writes its
// preference at once without a flush; music also mutes or unmutes the audio of ads.
class SettingData
{
public:
    static constexpr const char* KeyPushNotification = "_enablePushNotification";
    static constexpr const char* KeyVibration = "_enableVibration";
    static constexpr const char* KeyMusic = "_enableMusic";
    static constexpr const char* KeySound = "_enableSound";

    // Loads each switch in the order push notification, vibration, music, sound; a switch never
    // stored is set on (which writes it).
    void Init();

    bool EnablePushNotification() const { return _enablePushNotification; }
    void SetEnablePushNotification(bool value);
    bool EnableVibration() const { return _enableVibration; }
    void SetEnableVibration(bool value);
    bool EnableMusic() const { return _enableMusic; }
    void SetEnableMusic(bool value);
    bool EnableSound() const { return _enableSound; }
    void SetEnableSound(bool value);

    // The ad layer hands in how it mutes ad audio (muted = music off); until then the music
    // switch has no effect on ads.
    static void SetAdAudioMuter(std::function<void(bool muted)> muter);

private:
    bool _enablePushNotification = true;
    bool _enableVibration = true;
    bool _enableMusic = true;
    bool _enableSound = true;
};
} // namespace VornFramework
