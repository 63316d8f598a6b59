#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

namespace Engine
{
// Ids and tokens (the device id signs the player in; the others tie a person to their play) and
// client keys reach a log line or a report file only masked. Only the store that must hold a
// value (the preferences, the identity file) keeps it whole.
class SecretText
{
public:
    // The first four characters of a long value and "****"; "****" for a short one, "" for "".
    static std::string Mask(std::string_view secret);
    // The first and last four characters of a long value with "****" between (enough for a
    // player to quote to support); "****" for a short one, "" for "".
    static std::string MaskEnds(std::string_view secret);
    // Whether values under this name (a user property, an identifier, a config member) are ids,
    // tokens or keys.
    static bool IsSecretName(std::string_view name);
    // The value as a log line or report may show it under that name.
    static std::string Value(std::string_view name, std::string_view value);
    // Masks, at every depth, the values of secret members and the "value" of an object whose
    // "name", "key" or "field" is a secret name ({"name": "device_id", "value": ...}).
    static void MaskMembers(nlohmann::ordered_json& value);
    // A JSON text with the values of its secret members masked; a text that names such members but
    // is not JSON becomes "<hidden>"; any other text comes back unchanged.
    static std::string Redact(std::string_view text);
};
} // namespace Engine
