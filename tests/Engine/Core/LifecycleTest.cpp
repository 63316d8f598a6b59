/*
 * Drives game objects frame by frame and compares the exact order of component callbacks with a
 * journal that the recorders write to. Callbacks caused by a call such as AddComponent or
 * SetActive land in the journal before that call returns, while Start, Update, LateUpdate and
 * delayed destruction need a Step. Several tests clear the journal after the setup, so that the
 * next comparison sees just the callbacks of the action under test. The captured log shows what
 * became of exceptions.
 */
#include "CoreFixture.h"
#include "Engine/Core/GameObject.h"

#include <stdexcept>

namespace CoreTest
{
using Engine::GameObject;
using Strings = std::vector<std::string>;

class LifecycleTest : public CoreFixture
{
};

TEST_F(LifecycleTest, CallbacksRunInEngineOrder)
{
    GameObject* object = GameObject::Create("A");
    object->AddComponent<Recorder>(journal, "a");
    EXPECT_EQ(journal, (Strings{"a.Awake", "a.OnEnable"}));

    Step();
    EXPECT_EQ(journal, (Strings{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"}));
    journal.clear();
    Step();
    EXPECT_EQ(journal, (Strings{"a.Update", "a.LateUpdate"}));
    journal.clear();

    GameObject::Destroy(object);
    EXPECT_TRUE(journal.empty()) << "destroy waits for the end of the frame";
    // The doomed object still gets Update and LateUpdate in its last frame; OnDisable and
    // OnDestroy follow after them.
    Step();
    EXPECT_EQ(journal, (Strings{"a.Update", "a.LateUpdate", "a.OnDisable", "a.OnDestroy"}));
}

TEST_F(LifecycleTest, InactiveObjectWakesOnActivation)
{
    GameObject* object = GameObject::Create("A");
    object->SetActive(false);
    object->AddComponent<Recorder>(journal, "a");
    Step();
    EXPECT_TRUE(journal.empty());

    object->SetActive(true);
    EXPECT_EQ(journal, (Strings{"a.Awake", "a.OnEnable"}));
    Step();
    EXPECT_EQ(journal, (Strings{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"}));
}

TEST_F(LifecycleTest, DisabledBehaviourAwakesButStartsOnlyWhenEnabled)
{
    GameObject* object = GameObject::Create("A");
    auto* recorder = object->AddComponent<Recorder>(journal, "a");
    // Awake and OnEnable have already run inside AddComponent, so disabling here adds OnDisable
    // and keeps Start from running in the Step.
    recorder->SetEnabled(false);
    Step();
    EXPECT_EQ(journal, (Strings{"a.Awake", "a.OnEnable", "a.OnDisable"}));
    journal.clear();

    recorder->SetEnabled(true);
    Step();
    recorder->SetEnabled(false);
    recorder->SetEnabled(true);
    Step();
    EXPECT_EQ(journal, (Strings{"a.OnEnable", "a.Start", "a.Update", "a.LateUpdate", "a.OnDisable",
                                "a.OnEnable", "a.Update", "a.LateUpdate"}))
        << "Start runs once however often the behaviour is re-enabled";
}

TEST_F(LifecycleTest, ActiveFlagPropagatesThroughTheHierarchy)
{
    GameObject* root = GameObject::Create("Root");
    GameObject* mid = GameObject::Create("Mid", root);
    GameObject* leaf = GameObject::Create("Leaf", mid);
    mid->AddComponent<Recorder>(journal, "mid");
    leaf->AddComponent<Recorder>(journal, "leaf");
    journal.clear();

    root->SetActive(false);
    // The change reaches mid before leaf. Leaf's own flag stays set; only its state seen through
    // the hierarchy turns false.
    EXPECT_EQ(journal, (Strings{"mid.OnDisable", "leaf.OnDisable"}));
    EXPECT_TRUE(leaf->ActiveSelf());
    EXPECT_FALSE(leaf->ActiveInHierarchy());
    journal.clear();

    // Changes below an inactive parent only flip the own flag.
    leaf->SetActive(false);
    leaf->SetActive(true);
    mid->SetActive(false);
    EXPECT_TRUE(journal.empty());

    // At this point leaf's own flag is true again and mid's is false, so switching root on wakes
    // neither of the two.
    root->SetActive(true);
    EXPECT_TRUE(root->ActiveInHierarchy());
    EXPECT_FALSE(mid->ActiveInHierarchy());
    EXPECT_FALSE(leaf->ActiveInHierarchy());
    EXPECT_TRUE(journal.empty());

    mid->SetActive(true);
    EXPECT_EQ(journal, (Strings{"mid.OnEnable", "leaf.OnEnable"}));
    EXPECT_TRUE(leaf->ActiveInHierarchy());
}

TEST_F(LifecycleTest, ReparentingUnderInactiveParentDisables)
{
    GameObject* hidden = GameObject::Create("Hidden");
    hidden->SetActive(false);
    GameObject* object = GameObject::Create("A");
    object->AddComponent<Recorder>(journal, "a");
    journal.clear();

    // Moving under an inactive parent counts as a deactivation, and moving back out to the root
    // level as an activation. Awake does not run a second time.
    object->SetParent(hidden);
    EXPECT_EQ(journal, (Strings{"a.OnDisable"}));
    object->SetParent(nullptr);
    EXPECT_EQ(journal, (Strings{"a.OnDisable", "a.OnEnable"}));
}

TEST_F(LifecycleTest, BehaviourAddedDuringUpdateStartsNextFrame)
{
    GameObject* object = GameObject::Create("A");
    auto* spawner = object->AddComponent<Recorder>(journal, "spawner");
    bool spawned = false;
    // The flag limits the spawning to one component; without it the second Step would add another.
    // The recorder journals Update before it calls this hook, which is why late.Awake follows
    // spawner.Update.
    spawner->onUpdate = [&](Recorder& self)
    {
        if (!spawned)
        {
            spawned = true;
            self.GetGameObject()->AddComponent<Recorder>(journal, "late");
        }
    };
    journal.clear();
    Step();
    EXPECT_EQ(journal, (Strings{"spawner.Start", "spawner.Update", "late.Awake", "late.OnEnable",
                                "spawner.LateUpdate"}))
        << "the newcomer gets no Update or LateUpdate before its Start";
    journal.clear();
    Step();
    // Start comes before the first Update of the frame, and each phase goes through both
    // behaviours before the next phase begins.
    EXPECT_EQ(journal, (Strings{"late.Start", "spawner.Update", "late.Update", "spawner.LateUpdate",
                                "late.LateUpdate"}));
}

TEST_F(LifecycleTest, CallbackThatDisablesItselfLeavesTheUpdateList)
{
    GameObject* object = GameObject::Create("A");
    auto* recorder = object->AddComponent<Recorder>(journal, "a");
    recorder->onUpdate = [](Recorder& self) { self.SetEnabled(false); };
    Step(3);
    // Three frames give one Update: disabling takes effect within the frame, so even its
    // LateUpdate is skipped.
    EXPECT_EQ(journal, (Strings{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.OnDisable"}));
}

TEST_F(LifecycleTest, ThrowingCallbackIsLoggedAndTheFrameGoesOn)
{
    GameObject* object = GameObject::Create("Thrower");
    auto* thrower = object->AddComponent<Recorder>(journal, "t");
    thrower->onUpdate = [](Recorder&) { throw std::runtime_error("boom"); };
    GameObject::Create("Other")->AddComponent<Recorder>(journal, "o");
    journal.clear();

    Step(2);
    // An exception does not disable the behaviour: t gets its LateUpdate in the same frame and
    // throws again in the next, which makes two log lines.
    EXPECT_EQ(journal, (Strings{"t.Start", "o.Start", "t.Update", "o.Update", "t.LateUpdate", "o.LateUpdate",
                                "t.Update", "o.Update", "t.LateUpdate", "o.LateUpdate"}));
    const auto lines = log.Lines();
    // Asserted rather than expected, because back() on an empty list would be undefined.
    ASSERT_EQ(log.CountContaining("boom"), 2u);
    EXPECT_EQ(lines.back().type, Engine::ELogType::Exception);
    EXPECT_NE(lines.back().text.find("Update of CoreTest::Recorder on 'Thrower' threw: boom"),
              std::string::npos)
        << lines.back().text;
}

TEST_F(LifecycleTest, ThrowingAwakeStillEnables)
{
    GameObject* object = GameObject::Create("A");
    // On an active object Awake would run inside AddComponent, before onAwake could be set.
    object->SetActive(false);
    auto* recorder = object->AddComponent<Recorder>(journal, "a");
    recorder->onAwake = [](Recorder&) { throw std::runtime_error("bad awake"); };
    object->SetActive(true);
    Step();
    EXPECT_EQ(journal, (Strings{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"}));
    EXPECT_EQ(log.CountContaining("bad awake"), 1u);
}

TEST_F(LifecycleTest, ComponentQueries)
{
    GameObject* root = GameObject::Create("Root");
    GameObject* child = GameObject::Create("Child", root);
    GameObject* hidden = GameObject::Create("Hidden", root);
    hidden->SetActive(false);
    auto* a = child->AddComponent<Recorder>(journal, "a");
    auto* b = hidden->AddComponent<Recorder>(journal, "b");

    EXPECT_EQ(root->GetComponent<Recorder>(), nullptr);
    EXPECT_EQ(root->GetComponentInChildren<Recorder>(), a);
    EXPECT_EQ(root->GetComponentsInChildren<Recorder>().size(), 1u);
    EXPECT_EQ(root->GetComponentsInChildren<Recorder>(true), (std::vector<Recorder*>{a, b}));
    // The activity filter covers the starting object too, so an inactive one does not find its own
    // component unless inactive ones are asked for.
    EXPECT_EQ(hidden->GetComponentInChildren<Recorder>(), nullptr);
    EXPECT_EQ(hidden->GetComponentInChildren<Recorder>(true), b);
    // The search upwards begins at the component's own object, so child's transform is found
    // rather than root's.
    EXPECT_EQ(a->GetComponentInParent<Engine::RectTransform>(), child->GetRectTransform());
    EXPECT_EQ(child->GetComponent<Engine::Transform>(), child->GetTransform());
    EXPECT_EQ(Engine::FindObjectOfType<Recorder>(), a);
    EXPECT_EQ(a->Name(), "Child");
}
} // namespace CoreTest
