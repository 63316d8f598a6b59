/*
 * Checks that pooled objects are reused, counted and given up correctly over their whole life. The
 * fixture builds an inactive original, a pool that copies it under the item name "Star", and a
 * board to spawn onto. A probe component on the original is copied along, and its static counters
 * tell a new instance (one more awake) from a reused one (only another enable). Application::Tick
 * moves timers and destruction forward, so timed results are read only after ticking.
 */
#include "Engine/Pool/ObjectPool.h"

#include "Engine/Core/Application.h"
#include "Engine/Core/ComponentRegistry.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/ObjectTemplate.h"
#include "Support/LogCapture.h"
#include "Support/TempDir.h"

#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>

namespace Engine
{
namespace
{
// Counts how often pooled instances come and go.
class PoolProbe : public Behaviour
{
public:
    // Static because the tests count over all instances together. The values outlive a test, so
    // SetUp has to zero them.
    static inline int awakes = 0;
    static inline int enables = 0;
    static inline int disables = 0;

protected:
    void Awake() override { ++awakes; }
    void OnEnable() override { ++enables; }
    void OnDisable() override { ++disables; }
};

class ObjectPoolTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Application::Reset();
        ComponentRegistry::Register<PoolProbe>("PoolProbe");
        PoolProbe::awakes = PoolProbe::enables = PoolProbe::disables = 0;
        original = GameObject::Create("StarOriginal");
        original->AddComponent<PoolProbe>();
        // The original is switched off, yet Get must still hand out active instances.
        original->SetActive(false);
        pool = ObjectPool::Create("Star");
        pool->AddItem("Star", *original);
        board = GameObject::Create("Board");
        PoolProbe::awakes = PoolProbe::enables = PoolProbe::disables = 0; // the original's own
    }
    void TearDown() override { Application::Reset(); }

    // Plain pointers that the fixture never deletes; Application::Reset ends each test.
    GameObject* original = nullptr;
    ObjectPool* pool = nullptr;
    GameObject* board = nullptr;
};

TEST_F(ObjectPoolTest, ReleasedInstancesAreReused)
{
    EXPECT_EQ(ObjectPool::Find("Star"), pool);
    GameObject* first = pool->Get("Star", board);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Parent(), board);
    EXPECT_TRUE(first->ActiveInHierarchy());
    // An instance bears the item name, not "StarOriginal", the name of the object it was copied
    // from.
    EXPECT_EQ(first->Name(), "Star");
    EXPECT_TRUE(pool->IsSpawned(first));

    EXPECT_TRUE(pool->Release(first));
    EXPECT_FALSE(first->ActiveSelf());
    // An idle instance is parked under the pool's own object, so it no longer depends on the board
    // it was spawned on.
    EXPECT_EQ(first->Parent(), pool->GetGameObject());
    EXPECT_EQ(pool->IdleCount("Star"), 1);

    GameObject* again = pool->Get("Star", board);
    EXPECT_EQ(again, first);
    // One awake over two Gets proves that nothing new was made. The two enables come from the two
    // Gets and the single disable from the Release between them.
    EXPECT_EQ(PoolProbe::awakes, 1);
    EXPECT_EQ(PoolProbe::enables, 2);
    EXPECT_EQ(PoolProbe::disables, 1);

    // The only instance is out at this point, so the pool has to make another.
    GameObject* second = pool->Get("Star", board);
    EXPECT_NE(second, first);
    EXPECT_EQ(pool->SpawnedCount(), 2);
    pool->ReleaseAll();
    EXPECT_EQ(pool->SpawnedCount(), 0);
    EXPECT_EQ(pool->IdleCount("Star"), 2);
}

TEST_F(ObjectPoolTest, PreWarmMakesIdleInstancesAhead)
{
    pool->PreWarm("Star", 3);
    EXPECT_EQ(pool->IdleCount("Star"), 3);
    // Instances made ahead stay inactive: none is enabled before a Get hands it out.
    EXPECT_EQ(PoolProbe::enables, 0);
    // Three Gets use up the idle instances and the fourth makes a new one, so four awakes in total
    // and none left idle.
    for (int i = 0; i < 4; ++i)
    {
        pool->Get("Star", board);
    }
    EXPECT_EQ(PoolProbe::awakes, 4);
    EXPECT_EQ(pool->IdleCount("Star"), 0);
}

TEST_F(ObjectPoolTest, WrongReleasesAndUnknownItemsAreRefusedWithALogLine)
{
    EngineTest::LogCapture log;
    GameObject* stranger = GameObject::Create("Stranger");
    EXPECT_FALSE(pool->Release(stranger));
    EXPECT_FALSE(pool->Release(nullptr));
    GameObject* star = pool->Get("Star", board);
    EXPECT_TRUE(pool->Release(star));
    EXPECT_FALSE(pool->Release(star));
    EXPECT_EQ(pool->Get("Rocket"), nullptr);
    // One line each for the stranger, the null pointer, the second release of the same star and
    // the unknown "Rocket". The valid release logs nothing.
    EXPECT_EQ(log.Problems().size(), 4u);
}

TEST_F(ObjectPoolTest, InstancesDestroyedElsewhereAreForgotten)
{
    pool->Get("Star", board);
    GameObject::Destroy(board); // takes the spawned star with it
    Application::Tick(0.1f);
    // A destroyed star must appear in neither count, or a later Get could hand out a dangling
    // pointer.
    EXPECT_EQ(pool->SpawnedCount(), 0);
    EXPECT_EQ(pool->IdleCount("Star"), 0);
    GameObject* fresh = pool->Get("Star");
    ASSERT_NE(fresh, nullptr);
    // With no parent passed, the instance stays under the pool's object.
    EXPECT_EQ(fresh->Parent(), pool->GetGameObject());
}

TEST_F(ObjectPoolTest, TimedReleaseAndAutoRelease)
{
    // The 0.3 belongs to the item and applies to each burst without a further call, while the star
    // gets its 0.5 through ReleaseAfter. In steps of 0.1 the burst is still out after two ticks
    // and back after three; the star follows after five.
    pool->AddItem("Burst", *original, 0.3f);
    GameObject* burst = pool->Get("Burst", board);
    GameObject* star = pool->Get("Star", board);
    pool->ReleaseAfter(star, 0.5f);
    Application::Tick(0.1f);
    Application::Tick(0.1f);
    EXPECT_TRUE(pool->IsSpawned(burst));
    Application::Tick(0.1f);
    EXPECT_FALSE(pool->IsSpawned(burst));
    EXPECT_TRUE(pool->IsSpawned(star));
    Application::Tick(0.1f);
    Application::Tick(0.1f);
    EXPECT_FALSE(pool->IsSpawned(star));
}

TEST_F(ObjectPoolTest, DestroyedPoolLeavesTheRegistry)
{
    // The pool is a component, so destroying its object ends it too, and Find must then stop
    // returning the old pointer.
    GameObject::Destroy(pool->GetGameObject());
    Application::Tick(0.1f);
    EXPECT_EQ(ObjectPool::Find("Star"), nullptr);
}

TEST_F(ObjectPoolTest, TemplateFieldsNameThePoolItemsAndPreload)
{
    EngineTest::TempDir dir;
    Application::SetAssetsPath(dir.Path().string());
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // template "Line" is looked up in the assets path.
    std::ofstream(dir / "Line.json") << R"({"name": "Line", "components": [{"type": "PoolProbe"}]})";
    ComponentRegistry::Register<ObjectPool>("ObjectPool", &ObjectPool::ReadJson);
    const auto view = ObjectTemplate::FromText(
        R"({"name": "Level", "components": [{"type": "ObjectPool", "poolName": "Line",
            "items": [{"name": "Line", "template": "Line", "preload": 2}, {"name": "Broken"}]}]})",
        "Views/Level");
    // Capturing starts before Instantiate, because the item without a template is reported while
    // the level is being built.
    EngineTest::LogCapture log;
    GameObject* level = view->Instantiate();
    ObjectPool* linePool = ObjectPool::Find("Line");
    ASSERT_NE(linePool, nullptr);
    EXPECT_EQ(linePool->GetGameObject(), level);
    // The preload is done as soon as Instantiate returns, without a tick.
    EXPECT_EQ(linePool->IdleCount("Line"), 2);
    EXPECT_FALSE(linePool->HasItem("Broken"));
    const auto problems = log.Problems();
    // Only lines with the pool's own tag are counted, so problems logged by other code do not
    // disturb the result.
    EXPECT_EQ(std::count_if(problems.begin(), problems.end(),
                            [](const std::string& p) { return p.find("[ObjectPool]") != std::string::npos; }),
              1);
    GameObject* line = linePool->Get("Line", board);
    ASSERT_NE(line, nullptr);
    EXPECT_NE(line->GetComponent<PoolProbe>(), nullptr);
}
} // namespace
} // namespace Engine
