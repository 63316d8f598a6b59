#pragma once

#include "TileGamePlay/LevelEnums.h"
#include "TileGamePlay/Vector2Int.h"

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

namespace Vorn
{
class Random;
}

namespace TileGamePlay
{

// One level of the level arrangement file: the authored board and its picture split, plus the
// padded grid and tile counts that FillData derives from them.
class LevelData
{
public:
    // Level files come from a server: sizes are checked against these before anything is
    // allocated from them.
    static constexpr int32_t MaxBoardSide = 32;
    static constexpr int32_t MaxTileTypeNum = MaxBoardSide * MaxBoardSide / 2;

    // Authored fields, in file order.
    int32_t ID = 0;
    double InitConnectRate = 0.0;
    double ShuffleConnectRate = 0.0;
    EThemeName Theme = static_cast<EThemeName>(0);
    ETileCategory TileCategory = static_cast<ETileCategory>(0);
    int32_t RocketTileNum = 0;
    ELevelMove MoveType = ELevelMove::None;
    int32_t TileTypeNum = 0;
    std::string TileTypeRate;
    int32_t Width = 0;
    int32_t Height = 0;
    std::string LayoutBitArray;

    // Derived by FillData.
    int32_t TotalTileNum = 0;
    int32_t BorderWidth = 0;
    int32_t BorderHeight = 0;
    std::vector<int32_t> TileTypeNumList;
    std::vector<int32_t> TileDatas;

    // Computes every derived field. The choice among several picture splits uses a freshly
    // seeded generator, or the given one (tools that must reproduce a board).
    void FillData();
    void FillData(Vorn::Random& splitRandom);

    int32_t CoordToIndex(int32_t x, int32_t y) const { return x + y * BorderWidth; }
    Vector2Int IndexToCoord(int32_t index) const;
    // Layout position of a padded index (inner cells only).
    int32_t TileIndex(int32_t index) const;
    // The padded grid entry at (x, y), or -1 outside the grid.
    int32_t GetTile(int32_t x, int32_t y) const;

    // Self-check of the record (runs FillData); logs the first fault found.
    bool IsValid();
    // The same checks on the derived fields as they stand, without recomputing them: whether a
    // board may be dealt from this record.
    bool IsDealable() const;
    // The derived fields belong to the authored size (FillData has run for it).
    bool IsFilled() const;

    // The splits of the tiles into picture kinds that the rates allow, in search order; FillData
    // picks one of them. They are counted and built one at a time, never listed: a big board
    // may allow over a hundred thousand.
    int32_t CountTileTypeNumCandidates() const;
    // The split at index in search order, or empty when there is none.
    std::vector<int32_t> GetTileTypeNumCandidate(int32_t index) const;

    std::string GetLevelAnalyticsConfigInfo() const;
    std::string ToString() const;

    bool HasSaneSize() const;

private:
    void FillData(Vorn::Random* splitRandom);
    void FillTypeNumList(Vorn::Random* splitRandom);
    void LogNoSplit() const;
    // The two or three rates of a split other than "1:1", each within a tile count.
    std::optional<std::vector<int32_t>> SplitRates() const;
    bool CheckAuthoredFields() const;
    bool CheckDerivedFields() const;
};

// The file form: the twelve authored fields by name, enumerations as numbers. Reading keeps the
// default of a field that is missing or of the wrong type.
void to_json(nlohmann::ordered_json& json, const LevelData& data);
void from_json(const nlohmann::ordered_json& json, LevelData& data);
void from_json(const nlohmann::json& json, LevelData& data);
} // namespace TileGamePlay
