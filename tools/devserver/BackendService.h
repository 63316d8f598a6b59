#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Devserver
{
// The studio backend for local play and tests: sign-in by device secret (one user id per
// secret), access and custom tokens that expire, their renewals, the device records, and the
// cloud sign-in that checks the custom tokens issued here. Only SHA-256 digests of secrets and
// tokens are kept. State lives in a JSON file when one is given (written on every change).
// Thread-safe.
class BackendService
{
public:
    struct Options
    {
        // Empty: state in memory only.
        std::filesystem::path stateFile;
        // Unix seconds; empty: the system clock.
        std::function<int64_t()> now;
        int64_t accessTokenSeconds = 604800;
        int64_t customTokenSeconds = 3600;
    };

    struct Request
    {
        std::string path;
        std::vector<std::pair<std::string, std::string>> headers;
        std::string body;

        std::string Header(const std::string& name) const;
    };

    struct Answer
    {
        int status = 404;
        std::string body;
    };

    explicit BackendService(Options options);
    ~BackendService();

    // False (with the reason) when the state file exists but cannot be read.
    bool Load(std::string& error);
    // The paths served here.
    static bool Serves(const std::string& path);
    Answer Handle(const Request& request);

    // The user id an id token of the cloud sign-in stands for, while it is valid; nullopt for
    // any other text. The document server's check of who may reach "users/<id>".
    std::optional<std::string> UidOfIdToken(const std::string& token) const;

    // Tests and tools: the user id of a device secret, a user's device record.
    std::optional<std::string> UidOfSecret(const std::string& secret) const;
    std::optional<nlohmann::json> DeviceRecord(const std::string& uid) const;
    size_t UserCount() const;

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};
} // namespace Devserver
