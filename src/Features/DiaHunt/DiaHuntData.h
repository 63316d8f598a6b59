#pragma once

#include "Views/Level/DiaHuntEvent.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// The running hunt period: when it ends and the types drawn for it with their counts, kept in
// the file "DiaHuntData" of the data folder.
class DiaHuntData
{
public:
    static constexpr const char* FileName = "DiaHuntData";

    int64_t DiaHuntEndTimeStamp = 0;
    std::vector<DiaHuntItemData> CollectDatas;

    // No period: no entries.
    bool IsNullData() const { return CollectDatas.empty(); }
    // The first entry of that type, or null.
    DiaHuntItemData* Find(DiaHuntItemType type);
    const DiaHuntItemData* Find(DiaHuntItemType type) const;

    // The file's place in the data folder.
    static std::filesystem::path FilePath();
    // The record of the file; empty when it is missing or unreadable (logged).
    static DiaHuntData LoadLocalData(const std::filesystem::path& file = FilePath());
    // Replaces the file whole; false (logged) when it was not written.
    bool SaveLocalData(const std::filesystem::path& file = FilePath()) const;

    std::string ToJson() const;
    // Throws on text that is no record of this shape.
    static DiaHuntData FromJson(std::string_view text);
    // The log form: "DiaHuntEndTimeStamp: <stamp>,<local time>, CollectDatas: <entries>".
    std::string ToString() const;
};
