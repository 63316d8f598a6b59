#include "Platform/Analytics/JsonLinesFile.h"

#include "Engine/Debug.h"
#include "Engine/SecretText.h"
#include "Engine/Storage/PersistentData.h"

#include <chrono>
#include <nlohmann/json.hpp>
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
    // A report file shows that an id or token was set, never the value itself.
    Engine::SecretText::MaskMembers(line);
    const std::string text = line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);

    // The reports tell what a player did: the folder and files are the owner's only. Outside the
    // lock, as these may log.
    if (!_private.exchange(true) && _file.has_parent_path())
    {
        Engine::PersistentData::EnsureDirectory(_file.parent_path());
        Engine::PersistentData::EnsurePrivateFile(_file);
    }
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
