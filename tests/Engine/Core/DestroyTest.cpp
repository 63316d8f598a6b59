/*
 * Checks that destruction is deferred: Destroy only marks its target, the current frame goes on
 * with live objects, and removal with OnDisable and OnDestroy follows after LateUpdate. Handles
 * are the means of seeing the result, since they turn null once the target is gone, while a raw
 * pointer would dangle. Tests usually step once to get Start out of the way, clear the journal,
 * destroy something and step again.
 */
#include "CoreFixture.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Handle.h"

namespace CoreTest
{
using Engine::GameObject;
using Engine::Handle;
using Strings = std::vector<std::string>;

class DestroyTest : public CoreFixture
{
};

// A popup whose button destroys the whole window inside its click (here: its Update).
TEST_F(DestroyTest, ButtonDestroysItsOwnWindowDuringTheClick)
{
    GameObject* window = GameObject::Create("Window");
    GameObject* panel = GameObject::Create("Panel", window);
    GameObject* button = GameObject::Create("Button", panel);
    window->AddComponent<Recorder>(journal, "window");
    auto* click = button->AddComponent<Recorder>(journal, "button");
    // Uses up Start, so the journal below holds one plain frame.
    Step();
    journal.clear();

    Handle<GameObject> windowHandle = window->GetHandle();
    Handle<Recorder> buttonHandle = click->GetHandle<Recorder>();
    bool stillThereAfterDestroy = false;
    click->onUpdate = [&](Recorder& self)
    {
        // Climbs from the button to the window, so the object running this code is part of what it
        // destroys.
        GameObject::Destroy(self.GetGameObject()->Root());
        // The rest of the click still works on live objects.
        stillThereAfterDestroy = windowHandle.Get() == window && window->Find("Panel/Button") == button;
    };
    Step();
    EXPECT_TRUE(stillThereAfterDestroy);
    // Both objects still get LateUpdate in the frame that dooms them. The whole tree is then
    // disabled before its first OnDestroy, parents ahead of children.
    EXPECT_EQ(journal,
              (Strings{"window.Update", "button.Update", "window.LateUpdate", "button.LateUpdate",
                       "window.OnDisable", "button.OnDisable", "window.OnDestroy", "button.OnDestroy"}));
    EXPECT_FALSE(windowHandle);
    EXPECT_EQ(buttonHandle.Get(), nullptr);
    EXPECT_TRUE(Engine::AllRootObjects().empty());
    EXPECT_TRUE(log.Problems().empty());
    journal.clear();
    // A further frame must stay silent: nothing of the window is left in the update lists.
    Step();
    EXPECT_TRUE(journal.empty());
}

TEST_F(DestroyTest, HandlesReadNullOnlyOnceTheTargetIsGone)
{
    GameObject* object = GameObject::Create("A");
    auto* recorder = object->AddComponent<Recorder>(journal, "a");
    Handle<GameObject> h = object->GetHandle();
    Handle<Recorder> r = Engine::MakeHandle(recorder);
    // A handle converts to a handle of a base type and still follows the same target.
    Handle<Engine::Component> asComponent = r;
    Handle<Engine::Behaviour> fromComponent = recorder->GetHandle<Engine::Behaviour>();
    const Handle<GameObject> copy = h;
    const Handle<GameObject> empty;

    EXPECT_TRUE(h);
    EXPECT_EQ(r->GetGameObject(), object);
    EXPECT_EQ(asComponent.Get(), recorder);
    EXPECT_EQ(fromComponent.Get(), recorder);
    EXPECT_TRUE(h == copy);
    EXPECT_FALSE(empty);
    EXPECT_TRUE(empty == nullptr);
    // Asking for a type the component does not have gives a null handle instead of a bad cast.
    EXPECT_EQ(recorder->GetHandle<Engine::RectTransform>().Get(), nullptr)
        << "wrong type gives a null handle";

    // Only marks the object. Handles still read as set, and the raw pointer stays usable until the
    // Step below.
    GameObject::Destroy(object);
    EXPECT_TRUE(h) << "still alive until the end of the frame";
    EXPECT_TRUE(object->IsDestroyPending());
    Step();
    EXPECT_FALSE(h);
    // Copies need no update of their own, even const ones: they all go null together with the
    // target.
    EXPECT_FALSE(copy);
    EXPECT_FALSE(r);
    EXPECT_FALSE(asComponent);
    EXPECT_TRUE(h == nullptr);
}

TEST_F(DestroyTest, DestroyingAComponentKeepsTheObject)
{
    GameObject* object = GameObject::Create("A");
    auto* recorder = object->AddComponent<Recorder>(journal, "a");
    Handle<Recorder> r = recorder->GetHandle<Recorder>();
    Step();
    journal.clear();

    GameObject::Destroy(recorder);
    // The second call on a doomed component is harmless, and OnDestroy is still noted only once.
    GameObject::Destroy(recorder);
    // Lookup hides the component at once, although it still gets Update and LateUpdate in the
    // coming frame.
    EXPECT_EQ(object->GetComponent<Recorder>(), nullptr) << "a doomed component is no longer found";
    Step();
    EXPECT_EQ(journal, (Strings{"a.Update", "a.LateUpdate", "a.OnDisable", "a.OnDestroy"}));
    EXPECT_FALSE(r);
    // What remains is the RectTransform, which an object cannot lose: destroying it below is
    // refused with one log line.
    EXPECT_EQ(object->Components().size(), 1u);

    GameObject::Destroy(object->GetRectTransform());
    Step();
    EXPECT_NE(object->GetRectTransform(), nullptr);
    EXPECT_EQ(log.CountContaining("cannot be destroyed"), 1u);
}

TEST_F(DestroyTest, NeverAwokenObjectsGetNoDestroyCallbacks)
{
    GameObject* object = GameObject::Create("A");
    // Set before the component is added, so Awake never runs. Without Awake there is nothing to
    // undo, and both OnDisable and OnDestroy are left out.
    object->SetActive(false);
    object->AddComponent<Recorder>(journal, "a");
    GameObject::Destroy(object);
    Step();
    EXPECT_TRUE(journal.empty());
}

TEST_F(DestroyTest, OnDestroyMayDestroyMoreInTheSameFrame)
{
    GameObject* first = GameObject::Create("First");
    GameObject* second = GameObject::Create("Second");
    auto* a = first->AddComponent<Recorder>(journal, "a");
    second->AddComponent<Recorder>(journal, "b");
    Handle<GameObject> secondHandle = second->GetHandle();
    // Runs while the frame's destroy list is being worked through. The new request is taken up in
    // the same pass, so b's callbacks follow a.OnDestroy without waiting for another frame.
    a->onDestroy = [second](Recorder&) { GameObject::Destroy(second); };
    Step();
    journal.clear();

    GameObject::Destroy(first);
    Step();
    EXPECT_FALSE(secondHandle);
    EXPECT_EQ(journal, (Strings{"a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate", "a.OnDisable",
                                "a.OnDestroy", "b.OnDisable", "b.OnDestroy"}));
}

TEST_F(DestroyTest, ChildDestroyedWithParentInTheSameFrameIsHandledOnce)
{
    GameObject* parent = GameObject::Create("Parent");
    GameObject* child = GameObject::Create("Child", parent);
    child->AddComponent<Recorder>(journal, "child");
    journal.clear();
    // The child is doomed by itself and again through its parent, and the parent twice, yet each
    // callback comes once.
    GameObject::Destroy(child);
    GameObject::Destroy(parent);
    GameObject::Destroy(parent);
    Step();
    // No frame ran before Destroy, so this also shows that a doomed component still gets its first
    // Start and Update.
    EXPECT_EQ(journal, (Strings{"child.Start", "child.Update", "child.LateUpdate", "child.OnDisable",
                                "child.OnDestroy"}));
    EXPECT_TRUE(Engine::AllRootObjects().empty());
}
} // namespace CoreTest
