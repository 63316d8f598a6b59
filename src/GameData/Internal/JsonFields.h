#pragma once

#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

namespace VornFramework::Internal
{
// Strict reads of saved records and fetched configs: an absent (or null) key keeps the field as it
// is; a value of the wrong type, or an integer outside 32 bits, throws JsonFieldError naming the
// key, so the caller treats the whole text as unreadable instead of guessing.
class JsonFieldError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

template <class J> const J* FindField(const J& object, const char* key)
{
    auto it = object.find(key);
    return it == object.end() || it->is_null() ? nullptr : &*it;
}

[[noreturn]] inline void WrongField(const char* key, const char* expected)
{
    throw JsonFieldError(std::string("\"") + key + "\" is not " + expected);
}

template <class J> void ReadField(const J& object, const char* key, int32_t& out)
{
    const J* value = FindField(object, key);
    if (!value)
        return;
    if (value->is_number_unsigned())
    {
        uint64_t v = 0;
        value->get_to(v);
        if (v > static_cast<uint64_t>(std::numeric_limits<int32_t>::max()))
            WrongField(key, "a 32-bit integer");
        out = static_cast<int32_t>(v);
        return;
    }
    if (!value->is_number_integer())
        WrongField(key, "an integer");
    int64_t v = 0;
    value->get_to(v);
    if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max())
        WrongField(key, "a 32-bit integer");
    out = static_cast<int32_t>(v);
}

template <class J> void ReadField(const J& object, const char* key, bool& out)
{
    if (const J* value = FindField(object, key))
    {
        if (!value->is_boolean())
            WrongField(key, "a boolean");
        value->get_to(out);
    }
}

template <class J> void ReadField(const J& object, const char* key, double& out)
{
    if (const J* value = FindField(object, key))
    {
        if (!value->is_number())
            WrongField(key, "a number");
        value->get_to(out);
    }
}

template <class J> void ReadField(const J& object, const char* key, std::string& out)
{
    if (const J* value = FindField(object, key))
    {
        if (!value->is_string())
            WrongField(key, "a text");
        value->get_to(out);
    }
}

// A list of records: each element is read with its own from_json.
template <class J, class T> void ReadField(const J& object, const char* key, std::vector<T>& out)
{
    const J* value = FindField(object, key);
    if (!value)
        return;
    if (!value->is_array())
        WrongField(key, "a list");
    std::vector<T> items;
    items.reserve(value->size());
    for (const auto& element : *value)
    {
        T item{};
        if constexpr (std::is_same_v<T, int32_t>)
        {
            J wrapper = J::object();
            wrapper[key] = element;
            ReadField(wrapper, key, item);
        }
        else
        {
            if (!element.is_object())
                WrongField(key, "a list of records");
            from_json(element, item);
        }
        items.push_back(std::move(item));
    }
    out = std::move(items);
}

// The object or a JsonFieldError.
template <class J> const J& RequireObject(const J& json)
{
    if (!json.is_object())
        throw JsonFieldError("the value is not a JSON object");
    return json;
}
} // namespace VornFramework::Internal
