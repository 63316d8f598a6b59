#include "Vorn.Runtime/Cloud/DocumentStoreCalls.h"

#include "Engine/Core/MainThreadQueue.h"
#include "Platform/CloudStore/CloudPlatform.h"
#include "Vorn.Runtime/Log/Log.h"

namespace Vorn
{
namespace
{
void Deliver(DocumentStoreCalls::EDelivery delivery, std::function<void()> action)
{
    if (delivery == DocumentStoreCalls::EDelivery::MainThread)
        Engine::MainThreadQueue::Post(std::move(action));
    else
        action();
}
} // namespace

std::shared_ptr<Platform::ICloudDocumentStore> DocumentStoreCalls::Store()
{
    return Platform::CloudPlatform::DocumentStore();
}

void DocumentStoreCalls::Fail(const FailureAction& failure, const std::string& text)
{
    if (failure)
        failure(text);
}

void DocumentStoreCalls::LogSkippedDocument(const char* tag, const std::string& id, const std::string& error)
{
    Log::E(tag, "document {0} does not convert and is left out: {1}", id, error);
}

void DocumentStoreCalls::ReadDocument(const char* tag, const std::string& collection,
                                      const std::string& document, EDelivery delivery, FieldsAction success,
                                      FailureAction failure)
{
    auto complete =
        [tag, delivery, success = std::move(success),
         failure](const Platform::CloudTaskResult& result, const Platform::CloudDocumentSnapshot& snapshot)
    {
        Deliver(delivery,
                [=]
                {
                    if (!result.IsSuccess())
                    {
                        Log::E(tag, result.FullText());
                        return Fail(failure, result.FullText());
                    }
                    if (!snapshot.Exists)
                        return Fail(failure, NoDocument);
                    if (success)
                        success(snapshot.Fields);
                });
    };
    try
    {
        Store()->Get(collection, document, std::move(complete));
    }
    catch (const std::exception& e)
    {
        Log::E(tag, e.what());
        Fail(failure, e.what());
    }
}

void DocumentStoreCalls::ReadCollection(const char* tag, const std::string& collection, EDelivery delivery,
                                        DocumentsAction success, FailureAction failure)
{
    auto complete = [tag, delivery, success = std::move(success),
                     failure](const Platform::CloudTaskResult& result,
                              const std::vector<Platform::CloudDocumentSnapshot>& documents)
    {
        Deliver(delivery,
                [=]
                {
                    if (!result.IsSuccess())
                    {
                        Log::E(tag, result.FullText());
                        return Fail(failure, result.FullText());
                    }
                    if (success)
                        success(documents);
                });
    };
    try
    {
        Store()->GetCollection(collection, std::move(complete));
    }
    catch (const std::exception& e)
    {
        Log::E(tag, e.what());
        Fail(failure, e.what());
    }
}
} // namespace Vorn
