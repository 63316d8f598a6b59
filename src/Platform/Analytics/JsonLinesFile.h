#pragma once

#include <atomic>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <nlohmann/json_fwd.hpp>

namespace Platform
{
// One service's report file: a JSON object per line, appended and flushed at once so that a
// developer can follow it while the game runs. Safe from any thread.
class JsonLinesFile
{
public:
    explicit JsonLinesFile(std::filesystem::path file);

    // Adds "time" (Unix milliseconds) in front of the record's own keys. False when the file
    // cannot be written; the record is then lost and the failure reported once.
    bool Append(const nlohmann::ordered_json& record);

    const std::filesystem::path& File() const { return _file; }

private:
    std::filesystem::path _file;
    std::mutex _mutex;
    std::ofstream _out;
    bool _failureReported = false;
    std::atomic<bool> _private{false};
};
} // namespace Platform
