#include "GameData/Player/PlayerRecordWriter.h"

#include "Engine/Debug.h"
#include "Engine/Storage/PreferenceStore.h"
#include "GameData/Player/PlayerDataV2.h"

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <pthread.h>
#include <thread>

namespace VornFramework
{
namespace
{
struct WriterState
{
    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable idle;
    std::optional<std::string> text;
    bool flush = false;
    bool busy = false;
    bool stopping = false;
    std::thread thread;
};

// Never destroyed: the thread lives as long as the process, and at exit the pending text is
// written by DrainAtExit before the preference store itself goes.
WriterState* gState = nullptr;
std::once_flag gHooks;

// Stores and flushes the waiting text; called with the lock held and no store under way, and
// returns with it held again.
void StoreWaiting(WriterState& state, std::unique_lock<std::mutex>& lock)
{
    std::string text = std::move(*state.text);
    state.text.reset();
    const bool flush = state.flush;
    state.flush = false;
    state.busy = true;
    lock.unlock();
    Engine::PreferenceStore& store = Engine::PreferenceStore::Default();
    store.SetString(PlayerDataV2::SAVE_KEY, text);
    if (flush && !store.Flush())
        Engine::Debug::LogError("[Game] --- PlayerData: the record could not be written to storage; it stays "
                                "pending for the next flush");
    lock.lock();
    state.busy = false;
    state.idle.notify_all();
    // A text handed over meanwhile (or the exit drain) was left to the writer while this store ran.
    if (state.text || state.stopping)
        state.wake.notify_one();
}

void Run(WriterState& state)
{
    std::unique_lock lock(state.mutex);
    for (;;)
    {
        // A waiting thread may be storing a text itself (see WaitIdle).
        state.wake.wait(lock, [&] { return !state.busy && (state.text || state.stopping); });
        if (!state.text)
            return;
        StoreWaiting(state, lock);
    }
}

void DrainAtExit()
{
    WriterState* state = gState;
    if (!state || !state->thread.joinable())
        return;
    {
        std::lock_guard lock(state->mutex);
        state->stopping = true;
    }
    state->wake.notify_all();
    state->thread.join();
}

WriterState& State()
{
    std::call_once(gHooks,
                   []
                   {
                       // A forked child has none of the parent's threads: it starts afresh.
                       pthread_atfork(nullptr, nullptr, [] { gState = nullptr; });
                       std::atexit(DrainAtExit);
                   });
    if (!gState)
        gState = new WriterState();
    if (!gState->thread.joinable() && !gState->stopping)
        gState->thread = std::thread(Run, std::ref(*gState));
    return *gState;
}
} // namespace

void PlayerRecordWriter::Write(std::string text, bool flush)
{
    WriterState& state = State();
    {
        std::lock_guard lock(state.mutex);
        if (state.stopping)
        {
            // Past the exit drain: store it inline, there is no frame left to protect.
            Engine::PreferenceStore::Default().SetString(PlayerDataV2::SAVE_KEY, text);
            if (flush)
                Engine::PreferenceStore::Default().Flush();
            return;
        }
        state.text = std::move(text);
        state.flush = state.flush || flush;
    }
    state.wake.notify_one();
}

bool PlayerRecordWriter::WaitIdle()
{
    if (!gState)
        return true;
    WriterState& state = *gState;
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    std::unique_lock lock(state.mutex);
    for (;;)
    {
        if (!state.text && !state.busy)
            return true;
        // A text the writer has not picked up yet is stored by the waiting thread itself: it
        // would only sleep meanwhile, and the writer's wake-up costs more than the store.
        if (state.text && !state.busy)
        {
            StoreWaiting(state, lock);
            continue;
        }
        if (state.idle.wait_until(lock, until) == std::cv_status::timeout)
            return !state.text && !state.busy;
    }
}
} // namespace VornFramework
