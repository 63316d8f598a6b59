#pragma once

#include "Platform/Analytics/ICrashReporting.h"
#include "Platform/Analytics/JsonLinesFile.h"

#include <filesystem>

namespace Platform
{
// Desktop crash reporting: logs, keys and non-fatal errors as lines of "crash_reports.jsonl".
class LocalCrashReporting : public ICrashReporting
{
public:
    explicit LocalCrashReporting(const std::filesystem::path& folder);

    void SetCrashlyticsCollectionEnabled(bool enabled) override;
    void Log(const std::string& message) override;
    void RecordException(const std::string& type, const std::string& message) override;
    void SetCustomKey(const std::string& key, const std::string& value) override;
    void SetUserId(const std::string& userId) override;

private:
    JsonLinesFile _file;
};
} // namespace Platform
