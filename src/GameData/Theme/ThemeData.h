#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <vector>

// The player's theme state, kept whole in the file "ThemeData" of the data folder: what is
// unlocked (in unlock order), which downloads the player saw finish, which tiles show the
// new-theme dot and which theme is applied. Main thread only.
class ThemeData
{
public:
    static constexpr const char* FileName = "ThemeData";
    static constexpr int32_t DefaultThemeID = 70001;

    std::vector<int32_t> items;
    std::vector<int32_t> downloads;
    std::map<int32_t, bool> new_tip_map;
    int32_t current_id = DefaultThemeID;

    static std::filesystem::path FilePath();

    // Replaces the state with the file's. No file keeps the defaults; a file that cannot be read
    // or parsed keeps them too (logged) and is set aside beside it, so the next save does not
    // destroy what a player may still want back. Ids outside the theme range are dropped.
    void LoadData();
    // Writes the whole state at once (a temporary file moved into place); false (logged) when it
    // could not be written.
    bool SaveData() const;

    // Unlocks id (once); a dot entry is created only when there is none, and never a true one
    // for the default theme. False when the save was asked for and failed.
    bool UnLockTheme(int32_t id, bool is_red_tip, bool save);
    // Takes an unlock back (with its dot entry) and saves; false when the save failed.
    bool LockTheme(int32_t id);
    // Records a finished download once; an id already recorded writes nothing.
    void DownloadedTheme(int32_t id);
    // Applies the theme and puts its dot out; false when the save failed.
    bool ApplyTheme(int32_t themeAssetID);

    bool IsUnlocked(int32_t id) const;
    bool IsDownloaded(int32_t id) const;
    // The dot entry, false when there is none.
    bool IsShowNewTip(int32_t id) const;
};
