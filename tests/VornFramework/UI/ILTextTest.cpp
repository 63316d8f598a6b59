/*
 * Builds labels from JSON templates holding an ILText, usually beside a Text, and checks what the
 * Text shows as the language changes. SetUp puts a small term table behind ILUtil and routes
 * TermTranslator to it. The language and translator are process-wide state, so TearDown resets
 * them for the next test. The second argument of ChangeLanguage decides whether the change event
 * is raised, and the tests rely on both values.
 */
#include "VornFramework/UI/ILText.h"

#include "Engine/Core/ObjectTemplate.h"
#include "Engine/Localisation/Localisation.h"
#include "Engine/UI/Text.h"
#include "GameData/ILUtil.h"
#include "VornFramework/UIModule/ViewFixture.h"
#include "VornFramework/Utils/TermTranslator.h"

namespace
{
using VornFramework::ILText;
using VornFramework::ILUtil;

class ILTextTest : public ViewTest::ViewFixture
{
protected:
    void SetUp() override
    {
        ViewFixture::SetUp();
        VornFramework::RegisterILComponents();
        ASSERT_TRUE(tables.LoadJson(R"({"languages": {"en": {"rtl": false}, "ar": {"rtl": true}},
            "terms": {"ui/play": {"en": "Play", "ar": "العب", "ja": "プレイ"},
                      "ui/home": {"en": "Home", "ar": "الرئيسية"}}})",
                                    "test"));
        // ILUtil is given the address of a fixture member, so TearDown has to detach it before the
        // fixture is destroyed.
        ILUtil::SetLocalisation(&tables);
        ILUtil::ChangeLanguage(ILLanguage::English, false);
        VornFramework::TermTranslator::Set([](const std::string& key) { return ILUtil::Translate(key); });
    }
    void TearDown() override
    {
        VornFramework::TermTranslator::Set(nullptr);
        ILUtil::ChangeLanguage(ILLanguage::English, false);
        ILUtil::SetLocalisation(nullptr);
        ViewFixture::TearDown();
    }

    // A label of a template with the term, under a canvas.
    Engine::GameObject* Label(const nlohmann::json& components)
    {
        nlohmann::json label = {
            {"name", "Label"}, {"rect", {{"size", {400, 100}}}}, {"components", components}};
        Engine::GameObject* canvas = MakeCanvas();
        return Engine::ObjectTemplate::FromJson(label, "test/Label")->Instantiate(canvas);
    }
    static std::string Shown(Engine::GameObject* label)
    {
        return label->GetComponent<Engine::Text>()->GetText();
    }

    Engine::Localisation tables;
};

TEST_F(ILTextTest, ShowsTheTermAtOnceAndFollowsEveryLanguageChange)
{
    Engine::GameObject* label =
        Label({{{"type", "Text"}, {"text", "placeholder"}}, {{"type", "ILText"}, {"termKey", "ui/play"}}});
    EXPECT_EQ(Shown(label), "Play");
    ILUtil::ChangeLanguage(ILLanguage::Arabic, true);
    EXPECT_EQ(Shown(label), "العب");
    // A change without the event is picked up by the next event only.
    ILUtil::ChangeLanguage(ILLanguage::Japanese, false);
    // The label reacts to the event and does not poll the language, so it keeps the Arabic text
    // although Japanese is already set.
    EXPECT_EQ(Shown(label), "العب");
    ILUtil::ChangeLanguage(ILLanguage::Japanese, true);
    EXPECT_EQ(Shown(label), "プレイ");

    // Setting a key refreshes the text at once, with no event and no frame in between.
    label->GetComponent<ILText>()->SetTermKey("ui/home");
    // Japanese has no text for it: the English one.
    EXPECT_EQ(Shown(label), "Home");
}

TEST_F(ILTextTest, AHiddenLabelCatchesUpWhenShownAndADestroyedOneHearsNothing)
{
    Engine::GameObject* label = Label({{{"type", "Text"}}, {{"type", "ILText"}, {"termKey", "ui/home"}}});
    label->SetActive(false);
    ILUtil::ChangeLanguage(ILLanguage::Arabic, true);
    // An inactive label misses the event and keeps its old text; activating it below is enough to
    // refresh it.
    EXPECT_EQ(Shown(label), "Home");
    label->SetActive(true);
    EXPECT_EQ(Shown(label), "الرئيسية");

    // The raise must not reach the destroyed label.
    Engine::GameObject::Destroy(label);
    // The frame lets the destruction go through before the next event is raised.
    Step();
    ILUtil::ChangeLanguage(ILLanguage::English, true);
    EXPECT_TRUE(log.Problems().empty());
}

TEST_F(ILTextTest, ALabelWithoutTextSaysSoOnce)
{
    Engine::GameObject* label = Label({{{"type", "ILText"}, {"termKey", "ui/home"}}});
    ILUtil::ChangeLanguage(ILLanguage::Arabic, true);
    // The label is created and then receives a language event, yet the complaint is logged once
    // over both.
    EXPECT_EQ(log.CountContaining("has a term (ui/home) but no Text"), 1u);
    EXPECT_EQ(label->GetComponent<ILText>()->TermKey(), "ui/home");
}
} // namespace
