#pragma once

#include "Engine/Core/GameObject.h"
#include "Engine/Core/RectTransform.h"
#include "TileGamePlay/BlockInstance.h"
#include "TileGamePlay/BoardView.h"
#include "TileGamePlay/IBoardViewListener.h"
#include "TileGamePlay/TileInstance.h"
#include "TileGamePlay/TileMatchHelper.h"
#include "Views/Level/Tutorial/ITutorialLevelView.h"
#include "Views/Level/Tutorial/Tutorial.h"
#include "Views/Level/Tutorial/TutorialFactory.h"
#include "Views/Level/Tutorial/TutorialFinger.h"
#include "Views/LevelDialogFixture.h"
#include "Vorn.Runtime/Utils/Random.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace ViewsTest
{
using namespace TileGamePlay;

// The level screen as the tutorials see it, and as the board sees it: it records the overlays,
// widgets and guide lines asked for, and holds the board's end while the tutorial runs.
class FakeLevelScreen : public ITutorialLevelView, public IBoardViewListener
{
public:
    explicit FakeLevelScreen(Engine::GameObject* root)
    {
        Engine::GameObject* fingerObject = Engine::GameObject::Create("Finger", root);
        finger = fingerObject->AddComponent<TutorialFinger>();
        finger->RectTutorial = Engine::MakeHandle(fingerObject->GetRectTransform());
        fingerObject->SetActive(false);
        layer = Engine::GameObject::Create("GuideLayer", root);
    }

    void StartTutorialAutoHint() override { ++autoHints; }
    void SetGuideMaskActive(bool active) override { guideMask = active; }
    void SetGuideSkipActive(bool active) override { guideSkip = active; }
    void SetPropButtonGuideActive(int32_t itemID, bool active) override
    {
        if (active)
            propGuides.insert(itemID);
        else
            propGuides.erase(itemID);
    }
    void HidePropViewWidgets() override { propsShown = false; }
    void HidePauseViewWidgets() override { pauseShown = false; }
    void SetPauseButtonActive(bool active) override { pauseShown = active; }
    TutorialFinger* GetTutorialFinger() override { return finger; }
    // Cells 100 units apart, rows downward.
    Engine::Vector2 CellViewPosition(int32_t x, int32_t y) override
    {
        return {100.0f * static_cast<float>(x), -100.0f * static_cast<float>(y)};
    }
    Engine::GameObject* GuideItemLayer() override { return layer; }
    Engine::Vector2 TileSize() override { return {100.0f, 100.0f}; }
    Engine::GameObject* SpawnGuideLine(std::string_view pool, std::string_view item, Vector2Int from,
                                       Vector2Int to) override
    {
        lines.push_back(std::string(pool) + "/" + std::string(item) + " " + std::to_string(from.x) + "," +
                        std::to_string(from.y) + "-" + std::to_string(to.x) + "," + std::to_string(to.y));
        return nullptr;
    }

    bool IsTutorialFinished() const override { return tutorial == nullptr || tutorial->IsFinish(); }
    void OnLevelSuccess() override { ++successes; }

    // The finger's cell, or (-1, -1) when it is hidden.
    Vector2Int FingerCell() const
    {
        if (!finger->IsShowing())
            return {-1, -1};
        const Engine::Vector2 pos = finger->RectTutorial->AnchoredPosition();
        return {static_cast<int32_t>(pos.x / 100.0f), static_cast<int32_t>(-pos.y / 100.0f)};
    }

    TutorialFinger* finger = nullptr;
    Engine::GameObject* layer = nullptr;
    Tutorial* tutorial = nullptr;
    bool guideMask = false, guideSkip = false, propsShown = true, pauseShown = true;
    std::set<int32_t> propGuides;
    std::vector<std::string> lines;
    int autoHints = 0, successes = 0;
};

// A level screen double over a real board of the given level: an empty inner board of 4 x 5
// cells (padded 6 x 7), the tutorial of that level made by the factory, the clock stepped for the
// board and the tweens together.
class TutorialFixture : public LevelDialogFixture
{
protected:
    void SetUpLevel(int32_t level, int32_t rocketTiles = 0)
    {
        root = Engine::GameObject::Create("Level");
        screen = std::make_unique<FakeLevelScreen>(root);
        board = std::make_unique<BoardView>(random);
        board->SetListener(screen.get());
        board->SetTileStyleSpriteCount(24);
        LevelData data;
        data.ID = level;
        data.Width = 4;
        data.Height = 5;
        // Rockets come with dealt tiles; the other levels start from an empty board.
        data.LayoutBitArray = std::string(20, rocketTiles > 0 ? '1' : '0');
        data.TileTypeNum = 1;
        data.TileTypeRate = "1:1";
        data.RocketTileNum = rocketTiles;
        ASSERT_TRUE(board->Init(data, false));
        tutorial = TutorialFactory::CreateTutorial(level, *screen, *board);
        screen->tutorial = tutorial.get();
    }

    void TearDown() override
    {
        tutorial.reset();
        if (board)
            TileMatchHelper::Release(*board);
        board.reset();
        LevelDialogFixture::TearDown();
    }

    void Run(float seconds)
    {
        const float dt = 0.05f;
        for (float t = 0.0f; t < seconds; t += dt)
        {
            board->Update(dt);
            Step(1, dt);
        }
    }

    // A tap as the screen forwards it: a tile that takes taps is selected.
    void TapCell(int32_t x, int32_t y)
    {
        BlockInstance* block = board->GetBlock(x, y);
        if (block && block->BindTile && block->BindTile->IsCanClick())
            TileMatchHelper::Select(block->BindTile);
        Run(0.05f);
    }

    int32_t TileAt(int32_t x, int32_t y)
    {
        BlockInstance* block = board->GetBlock(x, y);
        return block && block->BindTile ? block->BindTile->TileID : -1;
    }

    Vorn::Random random{7};
    Engine::GameObject* root = nullptr;
    std::unique_ptr<FakeLevelScreen> screen;
    std::unique_ptr<BoardView> board;
    std::unique_ptr<Tutorial> tutorial;
};
} // namespace ViewsTest
