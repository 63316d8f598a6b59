#pragma once

#include <string>

namespace VornFramework
{
// The content-server and cloud-storage roots and the names of the game's cloud documents. The two
// roots are settings: read from the packaged "config/firebase_const.json" on first use, and
// replaceable at start-up (a content host given on the command line, tests).
class FirebaseConst
{
public:
    // Scheme, host and a closing "/".
    static std::string CDNRoot();
    static void SetCDNRoot(std::string root);
    static constexpr const char* CDNDIR = "/";
    // The cloud file store's download root of the bucket, up to and including its "/o/".
    static std::string Root();
    static void SetRoot(std::string root);
    static constexpr const char* DIR = "%2F";
    static constexpr const char* END = "?alt=media";

    static constexpr const char* FireStore_Collection_Users = "users";
    static constexpr const char* FireStore_Collection_GameConfig = "game_config";
    static constexpr const char* FireStore_Document_MainLevelConfig = "main_level_config";
    static constexpr const char* FireStore_Field_UpdateAt = "update_at";

    // Forgets the roots; the next read takes them from the settings file again (tests).
    static void Reset();
};
} // namespace VornFramework
