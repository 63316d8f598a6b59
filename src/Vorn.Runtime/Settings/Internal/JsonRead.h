#pragma once

#include <nlohmann/json.hpp>
#include <optional>

namespace Vorn::Internal
{
// Reads a member when it is present and not null, so absent members keep the record's default.
// A member of the wrong type throws: the caller treats the whole document as unreadable.
template <class T> void ReadMember(const nlohmann::json& object, const char* name, T& out)
{
    auto it = object.find(name);
    if (it != object.end() && !it->is_null())
        it->get_to(out);
}

template <class T> void ReadMember(const nlohmann::json& object, const char* name, std::optional<T>& out)
{
    auto it = object.find(name);
    if (it != object.end() && !it->is_null())
        out = it->get<T>();
}
} // namespace Vorn::Internal
