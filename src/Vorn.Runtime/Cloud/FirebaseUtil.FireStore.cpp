#include "Vorn.Runtime/Cloud/FirebaseUtil.h"

#include "Vorn.Runtime/Log/Log.h"

namespace Vorn
{
void FirebaseUtil::FireStore_SetData(const std::string& collection, const std::string& document,
                                     const FieldMap& data, SetOptions options)
{
    DocumentStoreCalls::Store()->Set(collection, document, data, options, nullptr);
}

void FirebaseUtil::FireStore_UpdateData(const std::string& collection, const std::string& document,
                                        const FieldMap& data)
{
    DocumentStoreCalls::Store()->Update(collection, document, data, nullptr);
}

void FirebaseUtil::FireStore_UpdateData(const std::string& collection, const std::string& document,
                                        const std::string& field, const nlohmann::json& value)
{
    FireStore_UpdateData(collection, document, FieldMap{{field, value}});
}

void FirebaseUtil::FireStore_GetDocumentData(const std::string& collection, const std::string& document,
                                             MapAction onSuccess, FailAction onFail)
{
    DocumentStoreCalls::ReadDocument(TAG, collection, document, DocumentStoreCalls::EDelivery::MainThread,
                                     std::move(onSuccess), std::move(onFail));
}

void FirebaseUtil::FireStore_GetDocumentDataAsync(const std::string& collection, const std::string& document,
                                                  MapAction onSuccess, FailAction onFail)
{
    DocumentStoreCalls::ReadDocument(TAG, collection, document, DocumentStoreCalls::EDelivery::Worker,
                                     std::move(onSuccess), std::move(onFail));
}

void FirebaseUtil::LogNotTheRecord(const std::string& collection, const std::string& document)
{
    Log::E(TAG, "{0}/{1}: {2}", collection, document, NotTheRecord);
}
} // namespace Vorn
