#pragma once

#include "Engine/Core/Handle.h"
#include "Engine/Core/Vector2.h"
#include "Engine/Tween/Tween.h"
#include "TileGamePlay/TileInfo.h"
#include "Views/Level/Tutorial/Tutorial.h"
#include "VornFramework/Event/GameEvent.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Engine
{
class GameObject;
}

namespace TileGamePlay
{
// The scripted first level: on an empty board it inserts fruit tiles step by step and points at
// the tile to tap, teaching a straight link, a one-turn link and a two-turn link, shows a path
// with too many turns, then lets the player clear the rest. The level ends only once the script
// has finished or been skipped.
class FirstLevelTutorial : public Tutorial
{
public:
    static constexpr float TutorialLineStayTime = 0.4f;
    static constexpr float ErrorLineStayTime = 1.5f;
    static constexpr int32_t FruitCherryID = 10;
    static constexpr int32_t FruitGrapeID = 11;
    static constexpr int32_t FruitPearID = 12;
    static constexpr int32_t FruitRaspberryID = 13;
    // The skipped level counts as won with this many stars.
    static constexpr int32_t SkipStarCount = 15;

    ~FirstLevelTutorial() override;

    void InitTutorial(ITutorialLevelView& levelView, BoardView& boardView) override;
    bool IsFirstLevelTutorial() const override { return true; }
    void SkipTutorial() override;

    // Guide drawing, lines of the demonstrated wrong path, numbers and marks.
    size_t GuideItemCount() const { return _lineList.size() + _nodeList.size() + _tutorialList.size(); }
    bool IsDemonstrating() const { return _timer != nullptr; }

private:
    struct GuideItem
    {
        Engine::Handle<Engine::GameObject> object;
        std::string poolName;
    };

    void StartTutorial();
    void FinishTutorial();
    void BuildSteps();
    void DrawWrongPath();
    void EndDemonstration();

    void InsertTile(const std::vector<TileInfo>& tileInfos);
    void SetTileClickAble(int32_t x, int32_t y, bool clickable);
    void ShowFingerTip(int32_t x, int32_t y);
    void StopFinger();
    static void ShowGuideTip(const std::string& tip);
    static void HideGuideTip();
    static void SetTileMatchLineTime(float time);
    Engine::Vector2 GetBoardPos(float x, float y);
    void CreateLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
    void CreateErrorLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
    void CreateLineNumber(float x, float y, int32_t num);
    void CreateErrorLineNumber(float x, float y, int32_t num);
    void CreateErrorX(float x, float y);
    void SpawnMark(std::string_view poolName, std::string_view itemName, float x, float y,
                   const std::string& text, std::vector<GuideItem>& into);
    void RecycleGuideItems();

    void ListenerTileSelect();
    void ListenerTileStartMatch();
    void ListenerTileMatch();
    void ListenerTileMatchError();
    void ListenerTileLevelEnd();
    void RemoveAllListeners();
    // A one-shot wait: the first event of type E unsubscribes it and runs Then.
    template <class E, void (FirstLevelTutorial::*Then)()> void Wait();
    template <class E, void (FirstLevelTutorial::*Then)()> void OnEvent(const E& e);
    template <class E, void (FirstLevelTutorial::*Then)()> void StopWaiting();
    // Then of the waits: the next step, or only the finger stopped.
    void Next() { PlayNextAction(); }

    std::vector<GuideItem> _lineList;
    std::vector<GuideItem> _nodeList;
    std::vector<GuideItem> _tutorialList;
    Engine::TweenPtr _timer;
};
} // namespace TileGamePlay
