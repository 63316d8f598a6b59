#pragma once

#include "Engine/Core/Handle.h"
#include "Engine/Core/Vector2.h"
#include "Engine/Core/Vector3.h"
#include "GameServices/AppAnalyticsEnums.h"
#include "TileGamePlay/BoardView.h"
#include "TileGamePlay/IBoardViewListener.h"
#include "TileGamePlay/IComboView.h"
#include "Views/Level/Tutorial/ITutorialLevelView.h"
#include "VornFramework/UIModule/ViewBase.h"

#include <array>
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>

class ComboTitleView;
class LevelBoosters;
class TutorialFinger;
class LevelViewData;
class PropButton;
namespace VornFramework
{
class SpriteAspectRatioFitter;
}

namespace Engine
{
class Button;
class GameObject;
class Image;
class RectTransform;
class Sprite;
class TemplateContext;
class Text;
} // namespace Engine

namespace TileGamePlay
{
class BoardDrawing;
class ILevelTutorial;
class MatchEffects;
} // namespace TileGamePlay

// The screen of a running level: the top bar (stars, level, pause), the board, the booster bar and
// the tutorial overlays. It owns the level clock, adds play time, runs the second level's
// automatic hint, answers the back key with a quit question, slides the bars in and out and draws
// what the board's rules do (through IBoardViewListener) and the combo (IComboView).
class LevelView : public VornFramework::UIModule::ViewBase,
                  public TileGamePlay::IBoardViewListener,
                  public TileGamePlay::IComboView,
                  public TileGamePlay::ITutorialLevelView
{
public:
    static inline bool IsLevelRuning = false;
    // Seconds without a match before the second level's automatic hint.
    static constexpr float AutoHintTime = 5.0f;
    static constexpr float BarSlideTime = 0.3f;
    static constexpr float SlideInWait = 1.0f;
    // The message box (text, yes action, no action); false when there is none to show.
    using MessageBox = std::function<bool(const std::string& text, std::function<void()> claim,
                                          std::function<void()> dismiss)>;
    static void SetMessageBox(MessageBox messageBox);

    std::string ViewName() const override { return "level"; }
    VornFramework::UIModule::EViewLayer ViewLayer() const override
    {
        return VornFramework::UIModule::EViewLayer::LevelLayer;
    }
    VornFramework::UIModule::EViewShow ViewShow() const override
    {
        return VornFramework::UIModule::EViewShow::None;
    }
    VornFramework::UIModule::EViewClose ViewClose() const override
    {
        return VornFramework::UIModule::EViewClose::None;
    }
    bool DontDestroy() const override { return true; }
    // No level runs once its screen is gone (a run of the game ended with a level on screen).
    void OnDestroy() override { IsLevelRuning = false; }

    float padding = 200.0f;
    Engine::Handle<Engine::RectTransform> _rectTop;
    Engine::Handle<Engine::RectTransform> _rectBoard;
    Engine::Handle<Engine::RectTransform> _rectBottom;
    std::array<Engine::Handle<VornFramework::SpriteAspectRatioFitter>, 4> _spriteAspectDiaHunts;
    Engine::Handle<Engine::Image> _imgStar;
    Engine::Handle<Engine::Text> _txtStar;
    Engine::Handle<Engine::Text> _txtLevel;
    Engine::Handle<PropButton> _propBtnRefill;
    Engine::Handle<PropButton> _propBtnShuffle;
    Engine::Handle<PropButton> _propBtnHint;
    Engine::Handle<Engine::Button> _btnPause;
    Engine::Handle<Engine::GameObject> _objGuideMask;
    Engine::Handle<Engine::Button> _btnGuideSkip;
    Engine::Handle<Engine::GameObject> TutorialFinger;
    Engine::Handle<TileGamePlay::BoardDrawing> _boardDrawing;
    Engine::Handle<TileGamePlay::MatchEffects> _effects;
    // The combo title (rank picture and count) and its countdown bar.
    Engine::Handle<ComboTitleView> _comboTitle;

    bool IsOpenTutorialAutoHint = false;
    bool HasShowHint = false;

    TileGamePlay::BoardView& Board() { return *_board; }
    const ::LevelViewData* CurrentViewData() const { return _levelViewData.get(); }

    // The level flow's calls.
    void LevelAnimIn(bool playAnim, std::function<void()> callback);
    void LevelAnimOut(std::function<void()> callback);
    void RestartLevel(std::function<void()> onAnimOver);
    // The style changed: the board renumbers its pictures for the new sprite count.
    void OnTileStyleChanged(int32_t spriteCount);

    // Stars.
    void UpdateStarNum();
    void UpdateStarNum(int32_t num);
    void AddStarNum(int32_t addNum);

    // The three boosters: what they cost, whether they can act, what they do.
    LevelBoosters& Boosters() { return *_boosters; }
    void PlaySound(std::string_view clip) override;
    void HideSelectEffect() override;

    void OnPauseBtnClick();
    void Back() override;

    // Tutorials (ITutorialLevelView).
    void StartTutorialAutoHint() override;
    void TutorialInitReset();
    void TutorialMatchReset();
    void SetGuideMaskActive(bool active) override;
    void SetGuideSkipActive(bool active) override;
    void SetPauseButtonActive(bool active) override;
    void SetPropButtonGuideActive(int32_t itemID, bool active) override;
    void HidePropViewWidgets() override;
    void HidePauseViewWidgets() override;
    void HideViewWidgets();
    void OnGuideSkipBtnClick();
    ::TutorialFinger* GetTutorialFinger() override;
    Engine::Vector2 CellViewPosition(int32_t x, int32_t y) override;
    Engine::GameObject* GuideItemLayer() override;
    Engine::Vector2 TileSize() override;
    Engine::GameObject* SpawnGuideLine(std::string_view poolName, std::string_view itemName,
                                       TileGamePlay::Vector2Int from, TileGamePlay::Vector2Int to) override;

    // Board events.
    void CollectDiamondHunt(Engine::Vector3 pos1, Engine::Vector3 pos2, int32_t matchID);

    // IBoardViewListener.
    void OnBoardBuilt(TileGamePlay::BoardView& board, bool restart) override;
    void ShowSelectEffect(TileGamePlay::TileInstance& tile) override;
    void PlayMatchEffect(double starMul) override;
    void SyncStarCount(int32_t starCount) override;
    void RefreshStarCount() override;
    void PlayRocketLineEffect() override;
    void PlayRocketHitStars(TileGamePlay::TileInstance& target1,
                            TileGamePlay::TileInstance& target2) override;
    void OnTileMatchFailed(TileGamePlay::TileInstance& tile1, TileGamePlay::TileInstance& tile2) override;
    void ShowRemoveEffect(const TileGamePlay::BlockInstance& cell1, const TileGamePlay::BlockInstance& cell2,
                          TileGamePlay::EMatchRemoveEffect effect) override;
    void ShowButterfly(int32_t tileID, const TileGamePlay::BlockInstance& cell) override;
    void FireRockets(const TileGamePlay::BlockInstance& from1, const TileGamePlay::BlockInstance& from2,
                     TileGamePlay::TileInstance& target1, TileGamePlay::TileInstance& target2,
                     TileGamePlay::TileInstance& rocket) override;
    void CollectHuntPair(TileGamePlay::TileInstance& tile1, TileGamePlay::TileInstance& tile2) override;
    void OnTutorialMatchReset() override;
    bool IsTutorialFinished() const override;
    void OnBoardEnd() override;
    void OnLevelSuccess() override;

    // IComboView.
    void ShowComboStep(int32_t combo) override;
    void PlayComboTitle(int32_t combo) override;
    void SetFill(float fill) override;
    void HideBar() override;
    void HideAll() override;

    static void Register();

protected:
    void OnInitView() override;
    void OnShow(VornFramework::UIModule::ViewDataPtr viewData) override;
    void OnClose() override;
    void Update() override;

private:
    static void ReadFields(LevelView& view, const nlohmann::json& json,
                           const Engine::TemplateContext& context);
    void ShowReset();
    void OnAnimInComplete();
    void ConfigureBoard();
    void PlaceBarsAt(bool onScreen);
    void QuitLevel();
    void Resume();
    void FlyItem(size_t index, Engine::Vector3 from, const std::shared_ptr<Engine::Sprite>& icon);

    std::unique_ptr<TileGamePlay::BoardView> _board;
    std::shared_ptr<::LevelViewData> _levelViewData;
    int32_t _tileTypeNum = 0;
    Engine::Vector2 _initTopPos;
    Engine::Vector2 _exitTopPos;
    Engine::Vector2 _initBottomPos;
    Engine::Vector2 _exitBottomPos;
    float _prevStarCollectEffectTime = -1.0f;
    float _autoHintTimerCounter = 0.0f;
    std::unique_ptr<LevelBoosters> _boosters;
    bool _boardEnding = false;
};
