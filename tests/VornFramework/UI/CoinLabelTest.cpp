/*
 * Checks a label that shows the player's coins. A number reaches it in two ways: pushed by a coin
 * change event, or read by RefreshLabel from a static function that other code supplies. The tests
 * also cover the optional add button and make sure that a destroyed label no longer hears events.
 */
#include "VornFramework/UI/CoinLabel.h"

#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "VornFramework/Event/EventMgr.h"
#include "VornFramework/UI/UIWidgetSources.h"
#include "VornFramework/UIModule/ViewFixture.h"

namespace
{
using VornFramework::CoinLabel;
using VornFramework::EventMgr;
using VornFramework::UIWidgetSources;

class CoinLabelTest : public ViewTest::ViewFixture
{
protected:
    void TearDown() override
    {
        // The source is static, so a function left here would reach later tests, and one of them
        // expects it to be unset.
        UIWidgetSources::PlayerCoins = nullptr;
        ViewFixture::TearDown();
    }

    CoinLabel* Build(bool withAddButton = true)
    {
        nlohmann::json label = {
            {"name", "Coins"},
            {"rect", {{"size", {400, 100}}}},
            {"components", {{{"type", "CoinLabel"}, {"_imgItemIcon", "Icon"}, {"_txtItemNum", "Num"}}}},
            {"children",
             {{{"name", "Icon"}, {"components", {{{"type", "Image"}}}}},
              {{"name", "Num"}, {"components", {{{"type", "Text"}}}}},
              {{"name", "Add"}, {"components", {{{"type", "Image"}}, {{"type", "Button"}}}}}}},
        };
        // Without the button only this reference is left out; the "Add" child is still built, so
        // the label has to cope with an unset field.
        if (withAddButton)
            label["components"][0]["_btnAddItem"] = "Add";
        Engine::GameObject* canvas = Engine::GameObject::Create("Canvas");
        canvas->AddComponent<Engine::Canvas>();
        Engine::GameObject* object = Engine::ObjectTemplate::FromJson(label, "test")->Instantiate(canvas);
        Step();
        return object->GetComponent<CoinLabel>();
    }

    // Reads the text component itself, so the checks see what the player would.
    static std::string Shown(CoinLabel* label) { return label->_txtItemNum->GetText(); }
};

TEST_F(CoinLabelTest, ShowsEveryCoinChangeAsAPlainNumber)
{
    CoinLabel* label = Build();
    EXPECT_EQ(Shown(label), "");
    // The text changes inside Raise, without a frame in between, and large numbers get no
    // separators.
    EventMgr::Instance().Raise(EventCoinChange(1234567));
    EXPECT_EQ(Shown(label), "1234567");
    EventMgr::Instance().Raise(EventCoinChange(0));
    EXPECT_EQ(Shown(label), "0");
}

TEST_F(CoinLabelTest, RefreshReadsThePlayersCoinsWhenTheRecordIsThere)
{
    CoinLabel* label = Build();
    // With no source set, a refresh leaves the text as it was and does not write a 0.
    label->RefreshLabel();
    EXPECT_EQ(Shown(label), "");
    UIWidgetSources::PlayerCoins = [] { return 250; };
    label->RefreshLabel();
    EXPECT_EQ(Shown(label), "250");
}

TEST_F(CoinLabelTest, TheAddButtonRunsOnlyTheLastActionAndCanHideItsPicture)
{
    CoinLabel* label = Build();
    std::vector<int> clicks;
    label->SetBtnClickAction([&] { clicks.push_back(1); });
    // Setting an action replaces the earlier one; if they added up, the press would record 1 and
    // 2.
    label->SetBtnClickAction([&] { clicks.push_back(2); });
    label->_btnAddItem->Press();
    EXPECT_EQ(clicks, (std::vector<int>{2}));
    // This switches the picture of the button off and on by its enabled flag, which is what the
    // two checks read.
    label->SetBtnActive(false);
    EXPECT_FALSE(label->_btnAddItem->GetComponent<Engine::Image>()->Enabled());
    label->SetBtnActive(true);
    EXPECT_TRUE(label->_btnAddItem->GetComponent<Engine::Image>()->Enabled());
    // The transform handed out is that of the icon and not of the label itself.
    EXPECT_EQ(label->GetCoinTrans(), label->_imgItemIcon->GetTransform());
}

TEST_F(CoinLabelTest, WithoutAnAddButtonItsCallsDoNothingAndADestroyedLabelStopsListening)
{
    CoinLabel* label = Build(false);
    label->SetBtnClickAction([] {});
    label->SetBtnActive(false);
    Engine::GameObject::Destroy(label->GetGameObject());
    // The step lets the destruction take effect before the event is raised.
    Step();
    EventMgr::Instance().Raise(EventCoinChange(5));
    // An empty error list covers the two button calls as well as the event after the destruction.
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}
} // namespace
