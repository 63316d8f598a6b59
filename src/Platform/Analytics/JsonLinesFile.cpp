#include "Platform/Analytics/JsonLinesFile.h"

#include "Engine/Debug.h"

#include <chrono>
#include <nlohmann/json.hpp>
#include <system_error>
#include <utility>

namespace Platform
{
JsonLinesFile::JsonLinesFile(std::filesystem::path file) : _file(std::move(file)) {}

bool JsonLinesFile::Append(const nlohmann::ordered_json& record)
{
    nlohmann::ordered_json line = nlohmann::ordered_json::object();
    line["time"] = std::chrono::duration_cast<std::chrono::milliseconds>(
                       std::chrono::system_clock::now().time_since_epoch())
                       .count();
    if (record.is_object())
        for (const auto& [key, value] : record.items())
            line[key] = value;
    const std::string text = line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);

    bool reportFailure = false;
    {
        std::lock_guard lock(_mutex);
        // Without a data folder the file would land in whatever the working directory is.
        if (!_out.is_open() && !_file.has_parent_path())
        {
            reportFailure = !_failureReported;
            _failureReported = true;
        }
        else if (!_out.is_open())
        {
            std::error_code ec;
            std::filesystem::create_directories(_file.parent_path(), ec);
            _out.open(_file, std::ios::app);
        }
        if (_out.is_open())
        {
            _out << text << '\n';
            _out.flush();
        }
        if (_out.is_open() && _out.good())
            return true;
        reportFailure = reportFailure || !_failureReported;
        _failureReported = true;
        _out.close();
        _out.clear();
    }
    // Outside the lock: a log listener may itself write a report line.
    if (reportFailure)
        Engine::Debug::LogError("[Platform] cannot write " + _file.string() + "; its reports are dropped");
    return false;
}
} // namespace Platform
