/*
 * Runs the level screen: it prepares the board for the level it is given, slides the bars in and
 * out, counts level time, and passes the board's events on to the drawing, effects, combo title
 * and controller. OnInitView makes the board and boosters that the later calls use. OnShow resets
 * the screen, configures the board and then deals it; OnBoardBuilt reports a first deal through
 * SuccessCallBack, and LevelAnimIn starts the clock. RestartLevel repeats the reset and the deal
 * with the level data already held.
 */
#include "Views/Level/LevelView.h"

#include "Engine/Core/ComponentRegistry.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/RectTransform.h"
#include "Engine/Core/Time.h"
#include "Engine/Pool/ObjectPool.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "GameData/Config/GameConfig.h"
#include "GameData/Config/GameConfiguration.h"
#include "GameData/Config/ItemConfig.h"
#include "GameData/Config/LevelConfig.h"
#include "GameData/ILConsts.h"
#include "GameData/ILUtil.h"
#include "GameData/Player/GameGlobalData.h"
#include "GameData/Player/PlayerData.h"
#include "GameData/Player/SettingData.h"
#include "GameData/StorageConfig/MainLevelHooks.h"
#include "GameServices/AppAnalytics.h"
#include "TileGamePlay/ComboConfig.h"
#include "TileGamePlay/DiaHuntItemType.h"
#include "TileGamePlay/LevelStatistics.h"
#include "TileGamePlay/TileInstance.h"
#include "TileGamePlay/TileMatchHelper.h"
#include "Views/Guide/TutorialConfirmView.h"
#include "Views/Guide/TutorialTipView.h"
#include "Views/Level/Board/BoardDrawing.h"
#include "Views/Level/Board/MatchEffects.h"
#include "Views/Level/Board/TileView.h"
#include "Views/Level/ComboTitleView.h"
#include "Views/Level/LevelBackgroundView.h"
#include "Views/Level/LevelBoosters.h"
#include "Views/Level/LevelController.h"
#include "Views/Level/LevelFeatures.h"
#include "Views/Level/LevelQuitData.h"
#include "Views/Level/LevelRushEvent.h"
#include "Views/Level/LevelViewData.h"
#include "Views/Level/PropButton.h"
#include "Views/Level/Tutorial/TutorialFactory.h"
#include "Views/Level/Tutorial/TutorialFinger.h"
#include "Vorn.Runtime/Log/Log.h"
#include "VornFramework/Define/GameDefine.h"
#include "VornFramework/Event/EventMgr.h"
#include "VornFramework/Event/GameEvent.h"
#include "VornFramework/Sound/SoundManager.h"
#include "VornFramework/UI/CheckBannerSafeArea.h"
#include "VornFramework/UI/SpriteAspectRatioFitter.h"
#include "VornFramework/UIModule/GameViewMgr.h"
#include "VornFramework/UIModule/Internal/FieldReaders.h"
#include "VornFramework/Vibration/VibrationController.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace
{
using TileGamePlay::LevelController;
using TileGamePlay::LevelStatistics;
using TileGamePlay::TileMatchHelper;
using VornFramework::AppAnalytics;
using VornFramework::GameGlobalData;
using VornFramework::UIModule::GameViewMgr;

constexpr const char* TAG = "Level";
// One leg of a hunt item's flight; the whole flight takes two.
constexpr float ItemFlyTime = 0.5f;
constexpr int32_t RefillItemID = 90003;
constexpr int32_t ShuffleItemID = 90004;
constexpr int32_t HintItemID = 90005;
// The two hunt ids that CollectDiamondHunt tells apart; any other id counts there as start.
constexpr int32_t CloverItemID = 90104;
constexpr int32_t FeatherItemID = 90106;

// The box lives in a function-local static, so it exists from its first use, whichever of
// SetMessageBox and Back comes first. It stays empty until one is installed, and Back checks for
// that.
LevelView::MessageBox& MessageBoxAction()
{
    static LevelView::MessageBox messageBox;
    return messageBox;
}

void SetShown(Engine::GameObject* object, bool shown)
{
    if (object)
        object->SetActive(shown);
}

// Shows or hides the component's whole game object, not just the component. A handle that resolves
// to null is ignored, so callers need no check.
template <class T> void SetShown(const Engine::Handle<T>& handle, bool shown)
{
    if (T* found = handle.Get())
        SetShown(found->GetGameObject(), shown);
}

} // namespace

void LevelView::SetMessageBox(MessageBox messageBox)
{
    MessageBoxAction() = std::move(messageBox);
}

void LevelView::OnInitView()
{
    // Made once and reused for each level shown; OnShow and RestartLevel only configure and deal
    // it again.
    _board = std::make_unique<TileGamePlay::BoardView>(LevelController::LevelRandom());
    const GameModules::GameConfiguration& config = *GameModules::GameConfiguration::Instance();
    // The timings are static, so they are set here before any board of this view is dealt. For the
    // star delay only the curve's value at 1 is kept.
    TileMatchHelper::EffectTiming.LineFadeTime = config.LineFadeTime;
    TileMatchHelper::EffectTiming.StarFlyTime = config.StarFlyTime;
    TileMatchHelper::EffectTiming.StarDelayEnd = config.StarDelayCurve.Evaluate(1.0f);
    _boosters = std::make_unique<LevelBoosters>(*this);
    _boosters->InitButtons(_propBtnRefill.Get(), _propBtnShuffle.Get(), _propBtnHint.Get());
    if (Engine::Button* pause = _btnPause.Get())
        pause->OnClick().AddListener([this] { OnPauseBtnClick(); });
    if (Engine::Button* skip = _btnGuideSkip.Get())
        skip->OnClick().AddListener([this] { OnGuideSkipBtnClick(); });
    if (TileGamePlay::MatchEffects* effects = _effects.Get())
    {
        // Stars that land one after another add to the shown count, while the arrival of rocket
        // stars sets the text straight to StarCount.
        effects->OnStarArrive = [this](int32_t addNum) { AddStarNum(addNum); };
        effects->OnRocketStarsArrive = [this] { UpdateStarNum(); };
        effects->PlaySound = [this](std::string_view clip) { PlaySound(clip); };
    }
    if (Engine::RectTransform* top = _rectTop.Get())
    {
        // Read before PlaceBarsAt moves anything, so the template's position is kept as the
        // on-screen place. The exit place lies higher by the bar's height plus padding: a height
        // of 200 and a padding of 20 give 220.
        _initTopPos = top->AnchoredPosition();
        _exitTopPos = _initTopPos + Engine::Vector2{0.0f, top->Size().y + padding};
    }
    if (Engine::RectTransform* bottom = _rectBottom.Get())
    {
        _initBottomPos = bottom->AnchoredPosition();
        // The bottom bar travels further than its own height, by the banner's height as well as
        // the padding.
        _exitBottomPos =
            _initBottomPos -
            Engine::Vector2{0.0f,
                            bottom->Size().y + VornFramework::CheckBannerSafeArea::BannerHeight + padding};
    }
    // The bars wait off screen until LevelAnimIn brings them in.
    PlaceBarsAt(false);
}

void LevelView::OnShow(VornFramework::UIModule::ViewDataPtr viewData)
{
    auto data = std::dynamic_pointer_cast<::LevelViewData>(viewData);
    if (!data)
    {
        // Nothing is rebuilt from a call that brought no level: the level on screen goes on.
        Vorn::Log::E(TAG, "the level screen was shown without level data; it keeps the last level");
        return;
    }
    // Kept beyond this call, because OnBoardBuilt takes SuccessCallBack from it.
    _levelViewData = std::move(data);
    // A level being set up is not running yet: its clock starts when it has slid in.
    IsLevelRuning = false;
    SetViewClickable(true);
    // Must come before the tutorial is created: it clears the mask, the skip button and the auto
    // hint, which a tutorial may turn on.
    ShowReset();
    _boardEnding = false;
    _boosters->SetBoardEnding(false);
    LevelController& controller = LevelController::Instance();
    // The tutorial gets this view and the board by reference. A level may have none, so users of
    // LevelTutorial test it first.
    controller.LevelTutorial =
        TileGamePlay::TutorialFactory::CreateTutorial(controller.Level, *this, *_board);
    const TileGamePlay::LevelData& levelData = _levelViewData->LevelData;
    _tileTypeNum = levelData.TileTypeNum;
    UpdateStarNum();
    if (Engine::Text* level = _txtLevel.Get())
    {
        const VornFramework::PlayerData* player = GameGlobalData::PlayerData();
        level->SetText(fmt::format("{} {}", VornFramework::ILUtil::Translate(VornFramework::ILConsts::Level),
                                   player ? player->Level() : controller.Level));
    }
    for (auto* button : {&_propBtnRefill, &_propBtnShuffle, &_propBtnHint})
    {
        if (PropButton* prop = button->Get())
            prop->RefreshStatus();
    }
    if (TileGamePlay::MatchEffects* effects = _effects.Get(); effects && _imgStar.Get())
        effects->StarTarget = _imgStar->GetTransform()->Position();
    // Must come before Init, since the deal reports to the listener, takes tile views from the
    // pool and runs the style loader, all of which are set there.
    ConfigureBoard();
    if (!_board->Init(levelData, false))
    {
        Vorn::Log::E(TAG, "level {0} could not be dealt", levelData.ID);
        VornFramework::MainLevelHooks::ShowTip(
            VornFramework::ILUtil::Translate(VornFramework::ILConsts::Tip_NO_LEVEL));
    }
}

// Runs before a first deal and before a restart, so a theme or hunt list that has changed in the
// controller reaches the board both times.
void LevelView::ConfigureBoard()
{
    LevelController& controller = LevelController::Instance();
    _board->SetListener(this);
    _board->SetTileViewPool(_boardDrawing.Get());
    _board->SetTileStyleSpriteCount(controller.TileStyleItem.Count);
    _board->SetLevelHuntTypes(controller.LevelHuntTypeList);
    auto& registry = VornFramework::GameConfig::Instance();
    // A config that is not found leaves the board's present setting as it is; the same goes for
    // the combo config below.
    if (auto levelConfig = registry.GetConfig<VornFramework::LevelConfig>())
        _board->SetMoveEnable(levelConfig->move_enable);
    if (auto combo = registry.GetConfig<TileGamePlay::ComboConfig>())
        _board->GetComboHelper().SetConfig(*combo);
    _board->GetComboHelper().SetView(this);
    // The cell views are laid out for the grid the board has just built, then the atlas loads
    // and the tile views are made on them.
    _board->SetTileStyleLoader(
        [this](std::function<void()> loaded)
        {
            if (TileGamePlay::BoardDrawing* drawing = _boardDrawing.Get())
                drawing->Build(*_board);
            LevelController::Instance().LoadTileStyles(std::move(loaded));
        });
}

void LevelView::OnBoardBuilt(TileGamePlay::BoardView& board, bool restart)
{
    TileGamePlay::BoardDrawing* drawing = _boardDrawing.Get();
    // The selection effect takes its size from a single tile. Empty cells are passed over, and the
    // break ends the search at the first filled cell even if its view is not a TileView.
    for (const auto& entry : board.TileDict())
    {
        if (entry.Tiles.empty())
            continue;
        if (auto* view = dynamic_cast<TileGamePlay::TileView*>(entry.Tiles.front()->View); view && drawing)
            drawing->ResetSelectEffect(view->GetTileImageSize());
        break;
    }
    // A restart deals the same level again and RestartLevel plays its own slide-in, so the
    // callback belongs to a first deal only.
    if (!restart && _levelViewData && _levelViewData->SuccessCallBack)
        _levelViewData->SuccessCallBack();
}

// Puts the screen into its state before a slide-in, for a new level and for a restart alike. It
// leaves the bars where they are.
void LevelView::ShowReset()
{
    TutorialInitReset();
    // At zero scale the board cannot be seen while it is dealt; LevelAnimIn or OnAnimInComplete
    // brings it back to 1.
    if (Engine::RectTransform* board = _rectBoard.Get())
        board->SetLocalScale(Engine::Vector3::Zero());
    SetShown(_rectBottom, true);
    SetShown(_btnPause, true);
    SetShown(_objGuideMask.Get(), false);
    SetShown(_btnGuideSkip, false);
    // A level left mid-tutorial would otherwise keep pointing at the next level's board.
    if (::TutorialFinger* finger = GetTutorialFinger())
        finger->StopFingerAnim();
    // Hunt icons collected in the last level go away here; FlyItem turns each one on again when it
    // is used.
    for (const auto& image : _spriteAspectDiaHunts)
        SetShown(image, false);
    // OnBoardEnd switched input off when the last board was finished.
    if (TileGamePlay::BoardDrawing* drawing = _boardDrawing.Get())
        drawing->SetInputEnabled(true);
}

void LevelView::PlaceBarsAt(bool onScreen)
{
    if (Engine::RectTransform* top = _rectTop.Get())
        top->SetAnchoredPosition(onScreen ? _initTopPos : _exitTopPos);
    if (Engine::RectTransform* bottom = _rectBottom.Get())
        bottom->SetAnchoredPosition(onScreen ? _initBottomPos : _exitBottomPos);
}

void LevelView::LevelAnimIn(bool playAnim, std::function<void()> callback)
{
    // The tutorial takes its next step before the slide-in, with or without the animation, and so
    // before the clock is started.
    if (auto& tutorial = LevelController::Instance().LevelTutorial)
        tutorial->PlayNextAction();
    // Without the animation the end state is set at once, and the callback runs before this method
    // returns.
    if (!playAnim)
    {
        OnAnimInComplete();
        if (callback)
            callback();
        return;
    }
    Engine::RectTransform* top = _rectTop.Get();
    Engine::RectTransform* bottom = _rectBottom.Get();
    Engine::RectTransform* board = _rectBoard.Get();
    if (top)
        Engine::Tweens::AnchorPos(top, _initTopPos, BarSlideTime);
    if (bottom)
        Engine::Tweens::AnchorPos(bottom, _initBottomPos, BarSlideTime);
    if (board)
        Engine::Tweens::Scale(board, 1.0f, BarSlideTime);
    // This timer, not the tweens above, ends the slide-in, so the clock and the callback do not
    // depend on any bar being present. It is bound to this view, the target that OnClose kills, so
    // a closed level does not get its clock started late.
    Engine::Tweens::Bind(*Engine::Tweens::DelayedCall(
                             SlideInWait,
                             [this, callback = std::move(callback)]
                             {
                                 OnAnimInComplete();
                                 if (callback)
                                     callback();
                             },
                             true),
                         this, "level slide-in");
}

// Starts the level clock and sets the final places directly, which the path without animation
// needs and which settles the animated one exactly.
void LevelView::OnAnimInComplete()
{
    IsLevelRuning = true;
    PlaceBarsAt(true);
    if (Engine::RectTransform* board = _rectBoard.Get())
        board->SetLocalScale(Engine::Vector3::One());
}

// The callback comes after BarSlideTime even when a bar is missing. The board's scale and the
// level clock are left alone, so a caller that wants the clock stopped must do it itself.
void LevelView::LevelAnimOut(std::function<void()> callback)
{
    Engine::RectTransform* top = _rectTop.Get();
    Engine::RectTransform* bottom = _rectBottom.Get();
    if (top)
        Engine::Tweens::AnchorPos(top, _exitTopPos, BarSlideTime);
    if (bottom)
        Engine::Tweens::AnchorPos(bottom, _exitBottomPos, BarSlideTime);
    Engine::Tweens::Bind(*Engine::Tweens::DelayedCall(BarSlideTime,
                                                      [callback = std::move(callback)]
                                                      {
                                                          if (callback)
                                                              callback();
                                                      }),
                         this, "level slide-out");
}

void LevelView::RestartLevel(std::function<void()> onAnimOver)
{
    // Shows StarCount as it stands now, so the statistics must be reset before this call for the
    // new try to show zero.
    UpdateStarNum();
    ShowReset();
    _boardEnding = false;
    _boosters->SetBoardEnding(false);
    // Effects of the old board are cleared before the new one is dealt.
    if (TileGamePlay::MatchEffects* effects = _effects.Get())
        effects->Clear();
    // Same order as in OnShow: configure first, then deal.
    ConfigureBoard();
    _board->Restart();
    LevelAnimIn(true, std::move(onAnimOver));
}

void LevelView::OnTileStyleChanged(int32_t spriteCount)
{
    // The tile ids are checked against the new sprite count before the board takes that count
    // over.
    _board->CheckAdjustTileID(spriteCount);
    _board->SetTileStyleSpriteCount(spriteCount);
}

void LevelView::OnClose()
{
    _board->Close();
    if (TileGamePlay::BoardDrawing* drawing = _boardDrawing.Get())
        drawing->Close();
    if (TileGamePlay::MatchEffects* effects = _effects.Get())
        effects->Clear();
    // Drops the delayed calls bound to this view, so the callbacks of an unfinished slide do not
    // run after the close.
    Engine::Tweens::Kill(this);
    // The next level finds the bars off screen again, ready to slide in.
    PlaceBarsAt(false);
    TileGamePlay::LevelFeatures::Get().HideBanner();
    if (GameViewMgr* mgr = GameViewMgr::Instance())
        mgr->CloseView<LevelBackgroundView>();
    // The tutorials' overlays sit on a layer above every screen: left open they would stay over
    // the home screen after a quit.
    TutorialTipView::Hide();
    TutorialConfirmView::Hide();
}

void LevelView::Update()
{
    // There is no board before OnInitView has run.
    if (!IsActived() || !_board)
        return;
    const float dt = Engine::Time::DeltaTime();
    // A stopped clock holds back only the counted duration; the auto hint and the board below
    // still advance with each frame.
    if (IsLevelRuning)
        LevelStatistics::Duration += dt;
    // Gives one hint for each wait. HasShowHint then blocks the next one until TutorialMatchReset
    // or StartTutorialAutoHint clears it and the wait starts from zero.
    if (IsOpenTutorialAutoHint && !HasShowHint)
    {
        _autoHintTimerCounter += dt;
        if (_autoHintTimerCounter > AutoHintTime)
        {
            _board->FindPairMatchTile();
            HasShowHint = true;
            _autoHintTimerCounter = 0.0f;
        }
    }
    _board->Update(dt);
}

void LevelView::UpdateStarNum()
{
    // StarCount is the level's total, whereas ShowStarCount, used by AddStarNum, follows the stars
    // that have landed so far.
    UpdateStarNum(LevelStatistics::StarCount);
}

void LevelView::UpdateStarNum(int32_t num)
{
    if (Engine::Text* stars = _txtStar.Get())
        stars->SetText(std::to_string(num));
}

void LevelView::AddStarNum(int32_t addNum)
{
    LevelStatistics::UpdateShowStarCount(addNum);
    UpdateStarNum(LevelStatistics::ShowStarCount);
    const auto now = static_cast<float>(Engine::Time::GetTime());
    const float spacing = GameModules::GameConfiguration::Instance()->CollectEffectDelayTime;
    // The number changes with each arrival, but the burst is spaced out. With a spacing of 0.1,
    // arrivals at 1.00, 1.05 and 1.12 burst at 1.00 and 1.12, because a skipped arrival does not
    // move the stored time. A negative stored time lets the burst through at once.
    if (_prevStarCollectEffectTime >= 0.0f && now - _prevStarCollectEffectTime <= spacing)
        return;
    _prevStarCollectEffectTime = now;
    Engine::ObjectPool* pool = Engine::ObjectPool::Find("StarCollectEffect");
    if (pool && _imgStar.Get())
    {
        if (Engine::GameObject* burst = pool->Get("StarCollectEffect", _imgStar->GetTransform()->Position(),
                                                  _imgStar->GetGameObject()))
            burst->GetTransform()->SetRotation(0.0f);
    }
}

// Pause and back.

void LevelView::OnPauseBtnClick()
{
    // The clock stops before the popup is asked for. If the popup cannot be shown, nobody else
    // would start the clock again, hence the Resume below.
    IsLevelRuning = false;
    GameViewMgr* mgr = GameViewMgr::Instance();
    if (mgr == nullptr || !mgr->ShowViewByName("LevelPauseView"))
        Resume();
}

void LevelView::Resume()
{
    IsLevelRuning = true;
}

// The confirm action of both questions that Back can ask.
void LevelView::QuitLevel()
{
    CloseSelf();
    LevelController::Instance().LevelQuit();
    LevelController::Instance().GoHome();
}

void LevelView::Back()
{
    // Once the board is over or ending, back is ignored, so a quit cannot cut into the end of the
    // level.
    if (_board->IsGameOver() || _boardEnding)
        return;
    // Each way out of this method from here must quit, resume or leave a dialog open that does one
    // of them, or the clock stays stopped.
    IsLevelRuning = false;
    std::vector<std::function<void()>> actions;
    // Asked outside the condition below because it also appends the streak reset to actions; quit
    // is pushed after it, so the reset runs first.
    const bool streakAtStake = LevelRushEvent::Current().CheckShowQuitWarning(&actions);
    // The dialogs answer later, so they hold a handle rather than this. If the view is gone by
    // then, both answers do nothing.
    auto self = GetHandle<LevelView>();
    auto quit = [self]
    {
        if (LevelView* view = self.Get())
            view->QuitLevel();
    };
    auto resume = [self]
    {
        if (LevelView* view = self.Get())
            view->Resume();
    };
    // With stars or a streak to lose, the quit dialog with its warning panels is used; otherwise a
    // plain message box is enough.
    if (streakAtStake || LevelStatistics::StarCount > 0)
    {
        auto data = std::make_shared<LevelQuitData>();
        actions.push_back(quit);
        data->QuitActions = std::move(actions);
        data->IsQuit = true;
        data->ContinueAction = resume;
        GameViewMgr* mgr = GameViewMgr::Instance();
        // A dialog that did not open will not call ContinueAction, so the clock is started again
        // here.
        if (mgr == nullptr || !mgr->ShowViewByName("LevelQuitView", data))
            Resume();
        return;
    }
    auto& messageBox = MessageBoxAction();
    // An empty box, or one that returns false, means the question was not asked. The level then
    // goes on instead of being left unconfirmed.
    if (!messageBox ||
        !messageBox(VornFramework::ILUtil::Translate(VornFramework::ILConsts::LevelQuit), quit, resume))
    {
        Vorn::Log::W(TAG, "no message box to ask about leaving the level");
        Resume();
    }
}

// Tutorials.

void LevelView::StartTutorialAutoHint()
{
    // Starting from a zero counter gives the player a full AutoHintTime before the first hint.
    IsOpenTutorialAutoHint = true;
    HasShowHint = false;
    _autoHintTimerCounter = 0.0f;
}

// Turns the auto hint off altogether; a tutorial that wants it must call StartTutorialAutoHint
// after this reset.
void LevelView::TutorialInitReset()
{
    IsOpenTutorialAutoHint = false;
    HasShowHint = false;
    _autoHintTimerCounter = 0.0f;
}

// Unlike TutorialInitReset this leaves the auto hint switched on: after a match the wait begins
// again and another hint may follow.
void LevelView::TutorialMatchReset()
{
    HasShowHint = false;
    _autoHintTimerCounter = 0.0f;
}

void LevelView::SetGuideMaskActive(bool active)
{
    SetShown(_objGuideMask.Get(), active);
}

void LevelView::SetGuideSkipActive(bool active)
{
    SetShown(_btnGuideSkip, active);
}

void LevelView::SetPauseButtonActive(bool active)
{
    SetShown(_btnPause, active);
}

void LevelView::SetPropButtonGuideActive(int32_t itemID, bool active)
{
    // An id that is none of the three boosters gives null, and the call then does nothing.
    Engine::Handle<PropButton>* button = itemID == HintItemID      ? &_propBtnHint
                                         : itemID == ShuffleItemID ? &_propBtnShuffle
                                         : itemID == RefillItemID  ? &_propBtnRefill
                                                                   : nullptr;
    if (button && button->Get())
        (*button)->SetButtonGuideActive(active);
}

void LevelView::HidePropViewWidgets()
{
    for (auto* button : {&_propBtnRefill, &_propBtnShuffle, &_propBtnHint})
        SetShown(*button, false);
}

void LevelView::HidePauseViewWidgets()
{
    SetShown(_btnPause, false);
}

void LevelView::HideViewWidgets()
{
    HidePropViewWidgets();
    HidePauseViewWidgets();
}

void LevelView::OnGuideSkipBtnClick()
{
    auto& tutorial = LevelController::Instance().LevelTutorial;
    // The skip button acts only on a first-level tutorial; with another tutorial, or none, the
    // press is ignored.
    if (tutorial && tutorial->IsFirstLevelTutorial())
        tutorial->SkipTutorial();
}

TutorialFinger* LevelView::GetTutorialFinger()
{
    // The member TutorialFinger hides the class of the same name in here, so the component type
    // has to be written as ::TutorialFinger.
    Engine::GameObject* finger = TutorialFinger.Get();
    return finger ? finger->GetComponent<::TutorialFinger>() : nullptr;
}

Engine::Vector2 LevelView::CellViewPosition(int32_t x, int32_t y)
{
    TileGamePlay::BoardDrawing* drawing = _boardDrawing.Get();
    // Without a drawing the result is the zero vector, which a caller cannot tell from a cell that
    // lies there.
    return drawing ? drawing->CellPos({x, y}) : Engine::Vector2{};
}

Engine::GameObject* LevelView::GuideItemLayer()
{
    TileGamePlay::MatchEffects* effects = _effects.Get();
    // Guide items are placed on the effects' own object; null when there are no effects.
    return effects ? effects->GetGameObject() : nullptr;
}

Engine::Vector2 LevelView::TileSize()
{
    return TileGamePlay::BoardDrawing::TileSize;
}

Engine::GameObject* LevelView::SpawnGuideLine(std::string_view poolName, std::string_view itemName,
                                              TileGamePlay::Vector2Int from, TileGamePlay::Vector2Int to)
{
    TileGamePlay::MatchEffects* effects = _effects.Get();
    return effects ? effects->SpawnLine(poolName, itemName, from, to, true) : nullptr;
}

// Collected hunt items.

void LevelView::CollectDiamondHunt(Engine::Vector3 pos1, Engine::Vector3 pos2, int32_t matchID)
{
    // The icon slots are used in pairs: the first pair takes 0 and 1, a later one 2 and 3. The
    // list has to be read before CollectDiaHunt records this pair at the end of the method.
    const size_t base = LevelStatistics::CollectHuntTypeList.empty() ? 0 : 2;
    std::shared_ptr<Engine::Sprite> icon;
    // Without an item config the icon stays null, but the pair is still recorded below.
    if (auto items = VornFramework::ItemConfig::Instance())
        icon = items->GetDiamondHuntItem(matchID, true);
    FlyItem(base, pos1, icon);
    FlyItem(base + 1, pos2, icon);
    LevelStatistics::CollectDiaHunt(matchID == CloverItemID    ? DiaHuntItemType::clover
                                    : matchID == FeatherItemID ? DiaHuntItemType::feather
                                                               : DiaHuntItemType::start);
}

void LevelView::FlyItem(size_t index, Engine::Vector3 from, const std::shared_ptr<Engine::Sprite>& icon)
{
    // An index beyond the slots, or an unset slot, ends in a null holder, and the flight is
    // skipped.
    VornFramework::SpriteAspectRatioFitter* image =
        index < _spriteAspectDiaHunts.size() ? _spriteAspectDiaHunts[index].Get() : nullptr;
    Engine::GameObject* holder = image ? image->GetGameObject()->Parent() : nullptr;
    if (holder == nullptr)
        return;
    image->SetSprite(icon);
    // The image's parent is what moves, so it can start at the tile's world position and fly back
    // to its own local zero, its place on the screen.
    Engine::Transform* transform = holder->GetTransform();
    // A flight still running on this slot would pull against the new one.
    Engine::Tweens::Kill(transform);
    transform->SetPosition(from);
    image->GetGameObject()->SetActive(true);
    // With ItemFlyTime 0.5 the item grows to 2 from 0 to 0.5. The insert at 0.5 starts together
    // with the second append, so it flies home and shrinks to 1 at the same time, until 1.0.
    Engine::Tweens::NewSequence()
        ->Append(Engine::Tweens::Scale(transform, 2.0f, ItemFlyTime))
        ->Append(Engine::Tweens::LocalMove(transform, Engine::Vector3::Zero(), ItemFlyTime))
        ->Insert(ItemFlyTime, Engine::Tweens::Scale(transform, 1.0f, ItemFlyTime));
}

// What the board's rules draw.

void LevelView::PlaySound(std::string_view clip)
{
    if (auto* sound = VornFramework::SoundManager::Instance())
        sound->PlaySound(clip);
}

void LevelView::ShowSelectEffect(TileGamePlay::TileInstance& tile)
{
    if (TileGamePlay::BoardDrawing* drawing = _boardDrawing.Get())
        drawing->ShowSelectEffect(tile);
}

void LevelView::HideSelectEffect()
{
    if (TileGamePlay::BoardDrawing* drawing = _boardDrawing.Get())
        drawing->HideSelectEffect();
}

void LevelView::PlayMatchEffect(double starMul)
{
    if (TileGamePlay::MatchEffects* effects = _effects.Get())
        effects->PlayMatchEffect(starMul);
}

// Shows the number the board hands over, where RefreshStarCount reads it from the statistics.
void LevelView::SyncStarCount(int32_t starCount)
{
    UpdateStarNum(starCount);
}

void LevelView::RefreshStarCount()
{
    UpdateStarNum();
}

void LevelView::PlayRocketLineEffect()
{
    if (TileGamePlay::MatchEffects* effects = _effects.Get())
        effects->PlayRocketLineEffect();
}

void LevelView::PlayRocketHitStars(TileGamePlay::TileInstance& target1, TileGamePlay::TileInstance& target2)
{
    if (TileGamePlay::MatchEffects* effects = _effects.Get())
        effects->PlayRocketHitStars(target1, target2);
}

// Neither tile is needed: the failed link is logged with the time played, and the drawing shakes
// as a whole.
void LevelView::OnTileMatchFailed(TileGamePlay::TileInstance&, TileGamePlay::TileInstance&)
{
    const LevelController& controller = LevelController::Instance();
    AppAnalytics::LevelTileLinkFail(controller.LevelType, controller.LevelName(),
                                    LevelStatistics::GetDurationMS());
    if (TileGamePlay::BoardDrawing* drawing = _boardDrawing.Get())
        drawing->Shake();
    // The existence check stands before Instance(), so a missing controller is not touched.
    if (GameGlobalData::SettingData().EnableVibration() &&
        VornFramework::VibrationController::InstanceExists())
        VornFramework::VibrationController::Instance().Vibration(Platform::EHapticType::MediumImpact);
}

void LevelView::ShowRemoveEffect(const TileGamePlay::BlockInstance& cell1,
                                 const TileGamePlay::BlockInstance& cell2,
                                 TileGamePlay::EMatchRemoveEffect effect)
{
    if (TileGamePlay::MatchEffects* effects = _effects.Get())
        effects->ShowRemoveEffect(cell1, cell2, effect);
}

void LevelView::ShowButterfly(int32_t tileID, const TileGamePlay::BlockInstance& cell)
{
    if (TileGamePlay::MatchEffects* effects = _effects.Get())
        effects->ShowButterfly(tileID, cell);
}

void LevelView::FireRockets(const TileGamePlay::BlockInstance& from1,
                            const TileGamePlay::BlockInstance& from2, TileGamePlay::TileInstance& target1,
                            TileGamePlay::TileInstance& target2, TileGamePlay::TileInstance&)
{
    TileGamePlay::MatchEffects* effects = _effects.Get();
    if (effects == nullptr)
        return;
    // The plain tile size is the fallback when the first target has no TileView to measure.
    Engine::Vector2 size = TileGamePlay::BoardDrawing::TileSize;
    if (auto* view = dynamic_cast<TileGamePlay::TileView*>(target1.View))
        size = view->GetTileImageSize();
    effects->FireRockets(from1, from2, target1, target2, size);
}

void LevelView::CollectHuntPair(TileGamePlay::TileInstance& tile1, TileGamePlay::TileInstance& tile2)
{
    TileGamePlay::BoardDrawing* drawing = _boardDrawing.Get();
    // The start positions come from the cells the tiles are attached to, so this must be called
    // while both still are. Otherwise the pair is neither flown nor recorded.
    if (drawing == nullptr || !tile1.AttachBlock || !tile2.AttachBlock)
        return;
    CollectDiamondHunt(drawing->CellWorldPos(tile1.AttachBlock->Coordinate),
                       drawing->CellWorldPos(tile2.AttachBlock->Coordinate), tile1.TileID);
}

void LevelView::OnTutorialMatchReset()
{
    TutorialMatchReset();
}

bool LevelView::IsTutorialFinished() const
{
    return LevelController::Instance().IsFinishTutorial();
}

void LevelView::OnBoardEnd()
{
    // From here Back is ignored and the board takes no input. OnShow and RestartLevel clear the
    // flag again, and ShowReset gives the input back.
    _boardEnding = true;
    _boosters->SetBoardEnding(true);
    if (TileGamePlay::BoardDrawing* drawing = _boardDrawing.Get())
        drawing->SetInputEnabled(false);
}

void LevelView::OnLevelSuccess()
{
    LevelController::Instance().LevelSuccess();
}

// The combo display.

void LevelView::ShowComboStep(int32_t combo)
{
    // The combo title is optional: without it this and the calls below do nothing, and the combo
    // rules run on undisplayed.
    if (ComboTitleView* title = _comboTitle.Get())
        title->ShowComboStep(combo);
}

void LevelView::PlayComboTitle(int32_t combo)
{
    if (ComboTitleView* title = _comboTitle.Get())
        title->PlayComboTitle(combo);
}

void LevelView::SetFill(float fill)
{
    if (ComboTitleView* title = _comboTitle.Get())
        title->SetFill(fill);
}

void LevelView::HideBar()
{
    if (ComboTitleView* title = _comboTitle.Get())
        title->HideBar();
}

void LevelView::HideAll()
{
    if (ComboTitleView* title = _comboTitle.Get())
        title->HideAll();
}

// Fills a view from its template. The strings are the template's keys, so renaming one here
// without the template breaks that link.
void LevelView::ReadFields(LevelView& view, const nlohmann::json& json,
                           const Engine::TemplateContext& context)
{
    using VornFramework::Detail::ReadField;
    using VornFramework::Detail::ReadRef;
    // The base class reads its own fields from the same json.
    ViewBase::ReadFields(view, json, context);
    ReadField(json, "padding", view.padding);
    ReadRef(json, "_rectTop", context, view._rectTop);
    ReadRef(json, "_rectBoard", context, view._rectBoard);
    ReadRef(json, "_rectBottom", context, view._rectBottom);
    // The order sets the slot numbers that CollectDiamondHunt counts on. The loop's length comes
    // from the view's array, so this list must have at least as many names as that array has
    // slots.
    const char* hunts[] = {"_spriteAspectDiaHunt1", "_spriteAspectDiaHunt2", "_spriteAspectDiaHunt3",
                           "_spriteAspectDiaHunt4"};
    for (size_t i = 0; i < view._spriteAspectDiaHunts.size(); ++i)
        ReadRef(json, hunts[i], context, view._spriteAspectDiaHunts[i]);
    ReadRef(json, "_imgStar", context, view._imgStar);
    ReadRef(json, "_txtStar", context, view._txtStar);
    ReadRef(json, "_txtLevel", context, view._txtLevel);
    ReadRef(json, "_propBtnRefill", context, view._propBtnRefill);
    ReadRef(json, "_propBtnShuffle", context, view._propBtnShuffle);
    ReadRef(json, "_propBtnHint", context, view._propBtnHint);
    ReadRef(json, "_btnPause", context, view._btnPause);
    ReadRef(json, "_objGuideMask", context, view._objGuideMask);
    ReadRef(json, "_btnGuideSkip", context, view._btnGuideSkip);
    ReadRef(json, "TutorialFinger", context, view.TutorialFinger);
    ReadRef(json, "_boardDrawing", context, view._boardDrawing);
    ReadRef(json, "_effects", context, view._effects);
    ReadRef(json, "_comboTitle", context, view._comboTitle);
}

// Ties the name "LevelView" to ReadFields, and so has to run before a template that uses this name
// is loaded.
void LevelView::Register()
{
    Engine::ComponentRegistry::Register<LevelView>("LevelView", &LevelView::ReadFields);
}
