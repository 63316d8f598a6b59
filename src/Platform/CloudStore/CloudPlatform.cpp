#include "Platform/CloudStore/CloudPlatform.h"

#include "Platform/CloudStore/LocalCloudDocumentStore.h"

#include <cstdlib>
#include <mutex>
#include <utility>

namespace Platform
{
namespace
{
std::mutex gMutex;
std::shared_ptr<ICloudDocumentStore> gStore;
std::once_flag gExitHook;

// A store's worker finishes its queued requests when the store goes, and their completions post
// to the main-thread queue and log. At exit that must happen while those still stand, not during
// the destruction of statics: the hook, registered after they were built, runs before it.
void ReleaseAtExit()
{
    std::shared_ptr<ICloudDocumentStore> store;
    {
        std::lock_guard lock(gMutex);
        store = std::move(gStore);
    }
}

void HookExit()
{
    std::call_once(gExitHook, [] { std::atexit(ReleaseAtExit); });
}
} // namespace

std::shared_ptr<ICloudDocumentStore> CloudPlatform::DocumentStore()
{
    HookExit();
    std::lock_guard lock(gMutex);
    if (!gStore)
        gStore = std::make_shared<LocalCloudDocumentStore>(LocalCloudDocumentStore::DefaultFile());
    return gStore;
}

void CloudPlatform::SetDocumentStore(std::shared_ptr<ICloudDocumentStore> store)
{
    HookExit();
    std::shared_ptr<ICloudDocumentStore> previous;
    {
        std::lock_guard lock(gMutex);
        previous = std::exchange(gStore, std::move(store));
    }
}

void CloudPlatform::Reset()
{
    SetDocumentStore(nullptr);
}
} // namespace Platform
