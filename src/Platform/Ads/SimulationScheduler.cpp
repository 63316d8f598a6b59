/*
 * Keeps delayed calls in one list and drains it from a behaviour on a persistent engine object.
 * Schedule creates that object on demand and stamps each entry with a due time, the current frame
 * and a running number; the object's Update then calls RunDue, which moves the due entries out,
 * sorts them and runs them. The list sits behind a shared pointer so that weak pointers to it can
 * tell whether the scheduler still exists.
 */
#include "Platform/Ads/SimulationScheduler.h"

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Debug.h"

#include <algorithm>
#include <exception>
#include <iterator>
#include <string>

namespace Platform
{
struct SimulationScheduler::Queue
{
    struct Entry
    {
        double due = 0.0;
        int64_t frame = 0;
        uint64_t order = 0;
        std::function<void()> action;
    };
    std::vector<Entry> entries;
    uint64_t nextOrder = 0;
};

namespace
{
// Pumps one scheduler every frame for as long as both stand.
class SchedulerRunner : public Engine::Behaviour
{
public:
    std::function<void()> pump;

protected:
    void Update() override
    {
        if (pump)
            pump();
    }
};
} // namespace

SimulationScheduler::SimulationScheduler() : _queue(std::make_shared<Queue>()) {}

SimulationScheduler::~SimulationScheduler()
{
    if (Engine::GameObject* runner = _runner.Get())
        Engine::GameObject::Destroy(runner);
}

void SimulationScheduler::EnsureRunner()
{
    if (_runner)
        return;
    // An empty handle after a runner once existed means that object was destroyed, so its leftover
    // entries go before the new one is added.
    if (_hadRunner)
        _queue->entries.clear();
    _hadRunner = true;
    Engine::GameObject* object = Engine::GameObject::Create("__ad_network_simulation__");
    Engine::GameObject::DontDestroyOnLoad(object);
    std::weak_ptr<Queue> alive = _queue;
    auto* runner = object->AddComponent<SchedulerRunner>();
    runner->pump = [this, alive]
    {
        // The locked pointer is a temporary, gone before RunDue starts. Held through the call, it
        // would keep the queue alive and defeat the expired check there.
        if (alive.lock())
            RunDue();
    };
    _runner = Engine::MakeHandle(object);
}

void SimulationScheduler::Schedule(double delaySeconds, std::function<void()> action)
{
    if (!action)
        return;
    EnsureRunner();
    // A negative delay counts as zero: at time 10.0, a delay of -2 is due at 10.0 and one of 1.5
    // at 11.5.
    _queue->entries.push_back({Engine::Time::UnscaledTime() + std::max(0.0, delaySeconds),
                               Engine::Time::FrameCount(), _queue->nextOrder++, std::move(action)});
}

void SimulationScheduler::RunDue()
{
    const double now = Engine::Time::UnscaledTime();
    const int64_t frame = Engine::Time::FrameCount();
    std::vector<Queue::Entry> due;
    auto& entries = _queue->entries;
    // Waiting entries stay in front. With now 5.0 in frame 100, an entry due at 4.0 leaves if it
    // was scheduled in frame 99 but waits if scheduled in frame 100.
    auto split =
        std::stable_partition(entries.begin(), entries.end(),
                              [&](const Queue::Entry& e) { return !(e.due <= now && e.frame < frame); });
    // Due entries move to a local list before any runs, so an action may call Schedule or Clear
    // without disturbing the loop; Clear does not stop the rest of this batch.
    std::move(split, entries.end(), std::back_inserter(due));
    entries.erase(split, entries.end());
    std::sort(due.begin(), due.end(),
              [](const Queue::Entry& a, const Queue::Entry& b)
              { return a.due != b.due ? a.due < b.due : a.order < b.order; });
    // A local weak pointer stays readable after an action has destroyed this object, unlike the
    // member.
    std::weak_ptr<Queue> alive = _queue;
    for (Queue::Entry& entry : due)
    {
        // The batch has already left the queue, so an exception escaping here would lose the
        // remaining calls.
        try
        {
            entry.action();
        }
        catch (const std::exception& e)
        {
            Engine::Debug::LogException(std::string("[AdSim] delayed call failed: ") + e.what());
        }
        catch (...)
        {
            Engine::Debug::LogException("[AdSim] delayed call failed");
        }
        // A call may have destroyed the service that owns this scheduler.
        if (alive.expired())
            return;
    }
}

size_t SimulationScheduler::PendingCount() const
{
    return _queue->entries.size();
}

void SimulationScheduler::Clear()
{
    _queue->entries.clear();
}
} // namespace Platform
