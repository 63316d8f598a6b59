#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace Vorn
{
using RemoteDefaultValue = std::variant<bool, int32_t, int64_t, float, double, std::string>;

// The built-in remote-configuration defaults: key -> value, in the order the keys were first
// set (the debugger lists them in that order).
class RemoteDefaults
{
public:
    using Entry = std::pair<std::string, RemoteDefaultValue>;

    RemoteDefaults() = default;
    RemoteDefaults(std::initializer_list<Entry> entries);

    // Replaces the value of a known key in place, else appends.
    void Set(std::string key, RemoteDefaultValue value);
    // Every entry of other, set in its order.
    void Merge(const RemoteDefaults& other);
    const RemoteDefaultValue* Find(std::string_view key) const;
    bool Contains(std::string_view key) const { return Find(key) != nullptr; }

    size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }
    std::vector<Entry>::const_iterator begin() const { return _entries.begin(); }
    std::vector<Entry>::const_iterator end() const { return _entries.end(); }

    // The value as a remote value's text: "True"/"False", decimal numbers in their shortest
    // round-trip form, text as it is.
    static std::string ToText(const RemoteDefaultValue& value);

private:
    std::vector<Entry> _entries;
};
} // namespace Vorn
