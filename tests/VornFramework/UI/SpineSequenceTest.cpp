/*
 * Plays a chain of three animations on a skeleton built from a template and checks when each step
 * ends and whom it calls. A step's callback runs when its animation has played once, and the next
 * step then starts. Build supplies the component, Init prepares the skeleton, and PlaySequence
 * starts the chain. Frames last 0.1 s, so the durations 0.3, 0.2 and 0.4 s take three, two and
 * four frames.
 */
#include "VornFramework/UI/SpineSequence.h"

#include "Engine/Animation/SkeletonAnimation.h"
#include "VornFramework/UIModule/ViewFixture.h"

namespace
{
using VornFramework::SpineSequence;

class SpineSequenceTest : public ViewTest::ViewFixture
{
protected:
    SpineSequence* Build()
    {
        nlohmann::json json = {
            {"name", "Chest"},
            {"components",
             {{{"type", "SkeletonAnimation"},
               {"animations", {{"appear", 0.3}, {"shake", 0.2}, {"open", 0.4}}},
               {"skins", {"gold", "silver"}},
               {"initialSkin", "silver"}},
              {{"type", "SpineSequence"},
               {"Skin", "silver"},
               {"IsFlipX", true},
               {"SpineGraphic", ""},
               {"SequenceAnimList",
                {{{"AnimName", "appear"}},
                 {{"AnimName", "shake"}, {"IsLoop", true}},
                 {{"AnimName", "open"}, {"CallBack", "Opened"}}}}}}},
        };
        Engine::GameObject* object = Engine::ObjectTemplate::FromJson(json, "test")->Instantiate();
        Step();
        return object->GetComponent<SpineSequence>();
    }
};

TEST_F(SpineSequenceTest, ThreeStepsCallTheirCallbacksInOrderAndThenNothingPlays)
{
    SpineSequence* sequence = Build();
    ASSERT_NE(sequence, nullptr);
    ASSERT_EQ(sequence->SequenceAnimList.size(), 3u);
    std::vector<std::string> order;
    // The items are taken by reference, so the listeners land on the component's own steps and not
    // on copies. The name is captured by value for the same reason of lifetime as any stored
    // callback.
    for (auto& item : sequence->SequenceAnimList)
        item.CallBack.AddListener([&order, name = item.AnimName] { order.push_back(name); });

    sequence->Init("gold");
    // The skin given to Init wins over the silver one named in the template.
    EXPECT_EQ(sequence->SpineGraphic->SkinName(), "gold");
    EXPECT_TRUE(sequence->SpineGraphic->FlipX());
    sequence->PlaySequence();
    EXPECT_EQ(sequence->SpineGraphic->GetCurrent(0)->AnimationName(), "appear");
    Step(3);
    EXPECT_EQ(order, (std::vector<std::string>{"appear"}));
    EXPECT_EQ(sequence->SpineGraphic->GetCurrent(0)->AnimationName(), "shake");
    // The looping step moves on after its first loop.
    Step(2);
    EXPECT_EQ(order, (std::vector<std::string>{"appear", "shake"}));
    Step(10);
    EXPECT_EQ(order, (std::vector<std::string>{"appear", "shake", "open"}));
    // After the last step the index stays on it, and its finished animation remains the current
    // track entry.
    EXPECT_EQ(sequence->CurrentSequenceIndex(), 2);
    EXPECT_EQ(sequence->SpineGraphic->GetCurrent(0)->AnimationName(), "open");
}

TEST_F(SpineSequenceTest, ResetLeavesTheTracksEmpty)
{
    SpineSequence* sequence = Build();
    sequence->Init("");
    EXPECT_EQ(sequence->Skin, "silver");
    sequence->PlaySequence();
    sequence->ResetToSetupPos();
    Engine::TrackEntryPtr current = sequence->SpineGraphic->GetCurrent(0);
    // Either form of an empty track will do: no entry at all, or an entry marked as empty.
    EXPECT_TRUE(current == nullptr || current->IsEmpty());
    // Ten frames are longer than the first animation, so a sequence still running after the reset
    // would have moved on to index 1.
    Step(10);
    EXPECT_EQ(sequence->CurrentSequenceIndex(), 0);
}
TEST_F(SpineSequenceTest, AStepNamedInTheTemplateCallsWhatItsOwnerBinds)
{
    SpineSequence* sequence = Build();
    int opened = 0;
    // The result is the number of steps bound: one step carries this name, and none carries the
    // name tried next.
    EXPECT_EQ(sequence->BindCallBack("Opened", [&opened] { ++opened; }), 1);
    // The callbacks that must not run add 100, so a stray call cannot be mistaken for the single
    // expected one.
    EXPECT_EQ(sequence->BindCallBack("Closed", [&opened] { opened += 100; }), 0);
    EXPECT_EQ(sequence->BindCallBack("", [&opened] { opened += 100; }), 0) << "unnamed steps are not bound";
    sequence->Init("");
    sequence->PlaySequence();
    Step(4);
    EXPECT_EQ(opened, 0) << "appear and shake have played, open not yet";
    // Nine frames have now passed, which is 0.3 + 0.2 + 0.4 s, the end of the open step.
    Step(5);
    EXPECT_EQ(opened, 1);
}
} // namespace
