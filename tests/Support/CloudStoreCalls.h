/*
 * Turns a document store's callback calls into calls that return their result, so a fixture can
 * write its steps in sequence. Each wrapper keeps a promise on its own stack, hands the store a
 * callback that fulfils it, and blocks in Await until the value is there. The calling thread is
 * held meanwhile, so the completion must arrive during the call or from another thread. A fixture
 * derives from the class and supplies the store.
 */
#pragma once

#include "Platform/CloudStore/ICloudDocumentStore.h"

#include <chrono>
#include <future>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace CloudStoreTesting
{
// Waits (bounded) for a completion delivered on a store's worker thread.
template <class T> T Await(std::future<T>& future)
{
    // A late completion is recorded as a test failure here, without leaving the function.
    EXPECT_EQ(future.wait_for(std::chrono::seconds(5)), std::future_status::ready);
    // get() moves the value out and leaves the future empty, so a future can be awaited only once.
    return future.get();
}

// Blocking forms of a store's calls for the fixtures; Store() is the store under test.
class CloudStoreCalls
{
public:
    virtual ~CloudStoreCalls() = default;

protected:
    // Asked again on every call, so a fixture may put another store in place between two calls.
    virtual Platform::ICloudDocumentStore& Store() = 0;

    Platform::CloudTaskResult Set(const std::string& collection, const std::string& id, nlohmann::json fields,
                                  Platform::ESetOption option = Platform::ESetOption::Overwrite)
    {
        std::promise<Platform::CloudTaskResult> done;
        auto future = done.get_future();
        Store().Set(collection, id, fields, option,
                    [&done](const Platform::CloudTaskResult& r) { done.set_value(r); });
        return Await(future);
    }
    Platform::CloudTaskResult Update(const std::string& collection, const std::string& id,
                                     nlohmann::json fields)
    {
        std::promise<Platform::CloudTaskResult> done;
        auto future = done.get_future();
        Store().Update(collection, id, fields,
                       [&done](const Platform::CloudTaskResult& r) { done.set_value(r); });
        return Await(future);
    }
    // The id the store gave the new document; empty when the add failed.
    std::string Add(const std::string& collection, nlohmann::json fields)
    {
        // Only the id travels through the promise; the error in a failed result is dropped, so a
        // test that needs it has to call the store itself.
        std::promise<std::string> added;
        auto future = added.get_future();
        Store().Add(collection, fields,
                    [&added](const Platform::CloudTaskResult& r, const std::string& id)
                    { added.set_value(r.IsSuccess() ? id : ""); });
        return Await(future);
    }
    std::pair<Platform::CloudTaskResult, Platform::CloudDocumentSnapshot> Get(const std::string& collection,
                                                                              const std::string& id)
    {
        // A promise carries one value, so the result and the snapshot travel as a pair.
        std::promise<std::pair<Platform::CloudTaskResult, Platform::CloudDocumentSnapshot>> done;
        auto future = done.get_future();
        Store().Get(collection, id,
                    [&done](const Platform::CloudTaskResult& r, const Platform::CloudDocumentSnapshot& d) {
                        // Both arguments are references, and the pair copies them so that they
                        // outlast the callback.
                        done.set_value({r, d});
                    });
        return Await(future);
    }
    std::pair<Platform::CloudTaskResult, std::vector<Platform::CloudDocumentSnapshot>>
    List(const std::string& collection)
    {
        // The documents keep the order in which the store handed them over.
        std::promise<std::pair<Platform::CloudTaskResult, std::vector<Platform::CloudDocumentSnapshot>>> done;
        auto future = done.get_future();
        Store().GetCollection(collection,
                              [&done](const Platform::CloudTaskResult& r,
                                      const std::vector<Platform::CloudDocumentSnapshot>& d) {
                                  done.set_value({r, d});
                              });
        return Await(future);
    }
};
} // namespace CloudStoreTesting
