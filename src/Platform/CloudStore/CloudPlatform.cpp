#include "Platform/CloudStore/CloudPlatform.h"

#include "Platform/CloudStore/LocalCloudDocumentStore.h"

#include <mutex>
#include <utility>

namespace Platform
{
namespace
{
std::mutex gMutex;
std::shared_ptr<ICloudDocumentStore> gStore;
} // namespace

std::shared_ptr<ICloudDocumentStore> CloudPlatform::DocumentStore()
{
    std::lock_guard lock(gMutex);
    if (!gStore)
        gStore = std::make_shared<LocalCloudDocumentStore>(LocalCloudDocumentStore::DefaultFile());
    return gStore;
}

void CloudPlatform::SetDocumentStore(std::shared_ptr<ICloudDocumentStore> store)
{
    std::lock_guard lock(gMutex);
    gStore = std::move(store);
}

void CloudPlatform::Reset()
{
    SetDocumentStore(nullptr);
}
} // namespace Platform
