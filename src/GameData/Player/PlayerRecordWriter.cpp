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

void Run(WriterState& state)
{
    for (;;)
    {
        std::string text;
        bool flush = false;
        {
            std::unique_lock lock(state.mutex);
            state.wake.wait(lock, [&] { return state.text || state.stopping; });
            if (!state.text)
                return;
            text = std::move(*state.text);
            state.text.reset();
            flush = state.flush;
            state.flush = false;
            state.busy = true;
        }
        Engine::PreferenceStore& store = Engine::PreferenceStore::Default();
        store.SetString(PlayerDataV2::SAVE_KEY, text);
        if (flush && !store.Flush())
            Engine::Debug::LogError(
                "[Game] --- PlayerData: the record could not be written to storage; it stays "
                "pending for the next flush");
        {
            std::lock_guard lock(state.mutex);
            state.busy = false;
        }
        state.idle.notify_all();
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
    std::unique_lock lock(state.mutex);
    return state.idle.wait_for(lock, std::chrono::seconds(10), [&] { return !state.text && !state.busy; });
}
} // namespace VornFramework
