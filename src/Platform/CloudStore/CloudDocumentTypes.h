#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace Platform
{
// How one request of the cloud document store ended.
enum class ECloudTaskStatus
{
    RanToCompletion,
    Faulted,
    Canceled,
};

// The store's error kinds, named as the real service names them in its error texts.
enum class ECloudErrorCode
{
    None,
    InvalidArgument,
    NotFound,
    PermissionDenied,
    Unavailable,
    DeadlineExceeded,
    Internal,
};

struct CloudTaskResult
{
    ECloudTaskStatus Status = ECloudTaskStatus::RanToCompletion;
    ECloudErrorCode Code = ECloudErrorCode::None;
    // The short form ("Missing or insufficient permissions.").
    std::string Message;

    bool IsSuccess() const { return Status == ECloudTaskStatus::RanToCompletion; }
    // The full form: "PERMISSION_DENIED: Missing or insufficient permissions.".
    std::string FullText() const;

    static CloudTaskResult Success() { return {}; }
    static CloudTaskResult Failure(ECloudErrorCode code, std::string message);
    static CloudTaskResult Cancelled();
};

// Plain writes replace the document; MergeAll merges the given fields into it (nested maps too)
// and keeps the fields it does not name.
enum class ESetOption
{
    Overwrite,
    MergeAll,
};

// A document as read: its fields are a JSON object (text, numbers, booleans, arrays, maps).
struct CloudDocumentSnapshot
{
    std::string Id;
    bool Exists = false;
    nlohmann::json Fields = nlohmann::json::object();
};

const char* ToString(ECloudErrorCode code);
} // namespace Platform
