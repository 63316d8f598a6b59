#pragma once

#include "Platform/CloudStore/ICloudDocumentStore.h"

#include <exception>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Vorn
{
// The cloud document calls behind both FirebaseUtil classes (the SDK's and the game's): reads that
// continue on the main thread or on the store's worker thread, records converted through their
// to_json/from_json, and read failures handed to the failure action as text and logged under the
// caller's tag. Writes go to the store directly.
class DocumentStoreCalls
{
public:
    using FieldMap = nlohmann::json;
    using FailureAction = std::function<void(const std::string& error)>;
    using FieldsAction = std::function<void(const FieldMap& fields)>;
    using DocumentsAction = std::function<void(const std::vector<Platform::CloudDocumentSnapshot>&)>;

    // Where a read's actions run: the main thread, or the store's worker thread (actions there
    // must not touch engine objects).
    enum class EDelivery
    {
        MainThread,
        Worker,
    };

    static constexpr const char* NoDocument = "no document exist";

    static std::shared_ptr<Platform::ICloudDocumentStore> Store();

    // A missing document goes to the failure action as NoDocument, unlogged.
    static void ReadDocument(const char* tag, const std::string& collection, const std::string& document,
                             EDelivery delivery, FieldsAction success, FailureAction failure);
    static void ReadCollection(const char* tag, const std::string& collection, EDelivery delivery,
                               DocumentsAction success, FailureAction failure);
    static void Fail(const FailureAction& failure, const std::string& text);

    template <class T> static FieldMap ToFields(const T& record)
    {
        FieldMap fields = record;
        return fields;
    }

    // Records whose from_json reads an ordered document get one; others read the plain map.
    template <class T> static std::optional<T> ParseFields(const FieldMap& fields, std::string& error)
    {
        try
        {
            T record{};
            if constexpr (requires(const nlohmann::ordered_json& j, T& t) { from_json(j, t); })
                from_json(nlohmann::ordered_json(fields), record);
            else
                fields.get_to(record);
            return record;
        }
        catch (const std::exception& e)
        {
            error = e.what();
            return std::nullopt;
        }
    }

    // A document that does not convert to T goes to the failure action as failureText.
    template <class T>
    static FieldsAction Converted(std::function<void(const T&)> success, FailureAction failure,
                                  std::string failureText)
    {
        return [success = std::move(success), failure = std::move(failure),
                failureText = std::move(failureText)](const FieldMap& fields)
        {
            std::string error;
            auto record = ParseFields<T>(fields, error);
            if (!record)
                return Fail(failure, failureText);
            if (success)
                success(*record);
        };
    }

    // Documents that do not convert to T are left out of the list, logged under the tag.
    template <class T>
    static DocumentsAction ConvertedList(const char* tag, std::function<void(const std::vector<T>&)> success)
    {
        return
            [tag, success = std::move(success)](const std::vector<Platform::CloudDocumentSnapshot>& documents)
        {
            std::vector<T> records;
            for (const auto& document : documents)
            {
                std::string error;
                if (auto record = ParseFields<T>(document.Fields, error))
                    records.push_back(std::move(*record));
                else
                    LogSkippedDocument(tag, document.Id, error);
            }
            if (success)
                success(records);
        };
    }

private:
    static void LogSkippedDocument(const char* tag, const std::string& id, const std::string& error);
};
} // namespace Vorn
