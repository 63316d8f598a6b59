#pragma once

#include "Platform/CloudStore/ICloudDocumentStore.h"

#include <memory>

namespace Platform
{
// Which cloud document store the game talks to: by default the local one in the data folder,
// made on first use; start-up (a content host) or a test may put another in its place.
class CloudPlatform
{
public:
    static std::shared_ptr<ICloudDocumentStore> DocumentStore();
    static void SetDocumentStore(std::shared_ptr<ICloudDocumentStore> store);
    // Drops the store; the next DocumentStore() makes the default again.
    static void Reset();
};
} // namespace Platform
