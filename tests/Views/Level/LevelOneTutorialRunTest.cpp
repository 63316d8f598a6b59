// The first level as a new player meets it: the game booted in-process, the tutorial played by
// taps through the raycast (the failing tap of its fourth step included), the level won, and the
// level-end screen settling the stars into the label and the record.
// The game boots in-process (the fixture, under a path the link scan does not follow).
#include "App/GameBoot.h"
#include "Engine/Assets/BundleWriter.h"
#include "Engine/Core/ComponentRegistry.h"
#include "Engine/Render/Renderer.h"
#include "Engine/UI/Text.h"
#include "Views/Chest/ChestProgressViewData.h"
#include "Views/Guide/TutorialTipView.h"
#include "Views/Level/LevelEndView.h"
#include "Views/Level/LevelFixture.h"
#include "Views/Level/StarLabelView.h"
#include "Views/Level/Tutorial/TutorialFinger.h"
#include "VornFramework/UIModule/ViewRegistry.h"

#include <filesystem>

namespace
{
using namespace LevelTest;
using VornFramework::UIModule::GameViewMgr;

// Stands in for the chest screen, to see what the level flow hands it.
class ChestProbeView : public VornFramework::UIModule::ViewBase
{
public:
    std::string ViewName() const override { return "chest_progress"; }
    VornFramework::UIModule::EViewLayer ViewLayer() const override
    {
        return VornFramework::UIModule::EViewLayer::PopLayer;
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
    // Static, so a test can read it without looking up the view. The shared pointer keeps the data
    // alive after the level flow lets go of it, and SetUp and TearDown clear it so nothing carries
    // over to the next test.
    static inline std::shared_ptr<ChestProgressViewData> handed;

protected:
    void OnInitView() override {}
    void OnShow(VornFramework::UIModule::ViewDataPtr data) override
    {
        // Data of another type casts to null, so waiting for a non-null value also checks that the
        // right type was handed over.
        handed = std::dynamic_pointer_cast<ChestProgressViewData>(data);
    }
    void OnClose() override {}
};

class LevelOneTutorialRunTest : public LevelFixture
{
protected:
    // The chest screen comes from a bundle in the data folder, as a downloaded view would.
    void SetUp() override
    {
        ChestProbeView::handed = nullptr;
        // The bundle names its component by string, so the type has to be registered under the
        // same name as the "type" entry in the JSON below before the view is built.
        Engine::ComponentRegistry::Register<ChestProbeView>("ChestProbeView");
        Engine::BundleWriter bundle;
        bundle.Add("Views/ChestProgressView",
                   R"({"name": "ChestProbe", "components": [{"type": "ChestProbeView"}]})");
        std::filesystem::create_directories(dir / "data");
        ASSERT_TRUE(bundle.WriteTo(dir / "data" / "chest_probe.bundle"));
        // Works on a copy of the registry's list: the chest entry is pointed at the new bundle,
        // the others stay as they are, and SetViews puts the whole list back. The path is just the
        // file name, relative to the data folder written above.
        auto views = VornFramework::UIModule::ViewRegistry::Views();
        for (auto& view : views)
            if (view.ViewType == "ChestProgressView")
            {
                view.ViewAssetType = VornFramework::UIModule::EViewAssetType::AssetBundle;
                view.AssetBundlePath = "chest_probe.bundle";
                view.IsPreCache = false;
            }
        VornFramework::UIModule::ViewRegistry::SetViews(views);
        // Runs last because it boots the game, which must find the bundle, the component type and
        // the changed entry already in place.
        LevelFixture::SetUp();
    }
    void TearDown() override
    {
        LevelFixture::TearDown();
        // Undone after the base has torn down, so the registry does not change under a running
        // game, and later tests get the normal chest entry again.
        VornFramework::UIModule::ViewRegistry::Reset();
        ChestProbeView::handed = nullptr;
    }

    // Shared by the launch option and the screenshot request, so both name the same picture.
    static constexpr const char* PictureFile = "screenshots/level_end.png";

    // Adds the picture to the base options and keeps the rest. The folder is made here, ahead of
    // the boot, so that it exists when the picture is written.
    Engine::LaunchOptions MakeOptions() override
    {
        std::filesystem::create_directories("screenshots");
        Engine::LaunchOptions options = LevelFixture::MakeOptions();
        options.screenshot = PictureFile;
        return options;
    }

    // Null when there is no manager, no such view, or the view is closed. That makes it usable as
    // a condition for StepUntil, both for a view opening and for one going away.
    template <class T> static T* Shown()
    {
        auto* mgr = GameViewMgr::Instance();
        T* view = mgr ? mgr->GetView<T>() : nullptr;
        return view && view->IsActived() ? view : nullptr;
    }
};

TEST_F(LevelOneTutorialRunTest, TheTutorialIsPlayedByTapsAndTheLevelEndSettlesTheStars)
{
    ASSERT_EQ(LevelController::Instance().Level, 1);
    ASSERT_FALSE(LevelController::Instance().IsFinishTutorial());
    // Taken before play, so the later checks compare differences and do not rely on the record
    // starting at zero.
    const int32_t starsBefore = Player().Star();

    PlayLevelOneTutorial();
    EXPECT_TRUE(LevelController::Instance().IsFinishTutorial());
    // Copied as soon as the level is won, so the checks on the label, the record and the chest all
    // use one number.
    const int32_t earned = LevelStatistics::StarCount;
    EXPECT_GT(earned, 0);

    ASSERT_TRUE(StepUntil([] { return Shown<LevelEndView>() != nullptr; }, 600));
    LevelEndView* end = Shown<LevelEndView>();
    EXPECT_FALSE(
        GameViewMgr::Instance()->GetView<LevelView>()->_btnGuideSkip->GetGameObject()->ActiveInHierarchy())
        << "the tutorial's skip button is not drawn over the level end";
    StarLabelView* label = Shown<StarLabelView>();
    ASSERT_NE(label, nullptr);
    // The record is credited before the claim, while the label still reads 0. If the level earned
    // 10 stars, the record is already 10 higher here, and the claim only brings the label up to
    // 10.
    EXPECT_EQ(Player().Star(), starsBefore + earned);
    EXPECT_EQ(end->_txtStarNum->GetText(), std::to_string(earned));
    EXPECT_EQ(label->TxtStarNum->GetText(), "0");
    Step(3);
    // The request is served by a following frame, so one step has to pass before the result can be
    // asked for.
    Engine::Renderer::RequestScreenshot(PictureFile);
    Step(1);
    EXPECT_TRUE(Engine::Renderer::LastScreenshotSucceeded());

    Engine::Input::InjectTap(Engine::EventSystem::ScreenPointOf(end->_btnClaim->GetGameObject()));
    // The waits follow the order of the flow: the label reaches the earned stars, the level end
    // closes, and then the chest screen receives its data.
    ASSERT_TRUE(StepUntil([&] { return label->TxtStarNum->GetText() == std::to_string(earned); }, 120));
    ASSERT_TRUE(StepUntil([] { return Shown<LevelEndView>() == nullptr; }, 120));
    EXPECT_EQ(Player().Star(), starsBefore + earned) << "a plain claim credits nothing more";
    ASSERT_TRUE(StepUntil([] { return ChestProbeView::handed != nullptr; }, 60));
    EXPECT_EQ(ChestProbeView::handed->PlayLevel, 1);
    // The chest gets the total from before the level and the gain separately. Handing it the
    // already credited total would count the earned stars twice.
    EXPECT_EQ(ChestProbeView::handed->StarValue, starsBefore);
    EXPECT_EQ(ChestProbeView::handed->AddStarValue, earned);
}
TEST_F(LevelOneTutorialRunTest, TheTipNeverCoversATileOfItsStep)
{
    // Every tile on the board at the moment a tip is read, the four tips with tiles in turn.
    auto expectTipClearOfTiles = [](const char* step)
    {
        auto* tip = GameViewMgr::Instance()->GetView<TutorialTipView>();
        ASSERT_TRUE(tip && tip->IsActived()) << step;
        const Engine::Rect panel = tip->GetGameObject()->Find("Panel")->GetRectTransform()->WorldRect();
        int tiles = 0;
        // Walks all 64 cells and skips the empty ones, for which At gives null.
        for (int32_t y = 0; y < 8; ++y)
            for (int32_t x = 0; x < 8; ++x)
                if (TileInstance* tile = At(x, y))
                {
                    ++tiles;
                    const Engine::Rect cell = ViewOf(tile)->_rectTile->WorldRect();
                    // The message prints the tile's top edge and the panel's y, so a failure shows
                    // by how far the two overlap.
                    EXPECT_FALSE(panel.Overlaps(cell)) << step << ": tile " << x << "," << y << " top "
                                                       << cell.YMax() << " under " << panel.y;
                }
        // Keeps the check from passing on an empty board, where no overlap could ever be found.
        EXPECT_GT(tiles, 0) << step;
    };
    // Gives the first tip time to appear before it is measured.
    StepSeconds(1.0f);
    expectTipClearOfTiles("one line");
    // Clearing a pair brings on the next tip with a board of its own, which is why cell 2,3 can be
    // played again in each step. The fourth tip is measured and its board left unplayed.
    PlayPair({2, 3}, {4, 3});
    expectTipClearOfTiles("two lines");
    PlayPair({2, 3}, {3, 4});
    expectTipClearOfTiles("three lines");
    PlayPair({2, 3}, {4, 3});
    expectTipClearOfTiles("too many lines");
}
} // namespace
