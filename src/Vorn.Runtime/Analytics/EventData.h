#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace Vorn
{
// Parameters of an analytics event. Insertion order is observable (services and tests see the
// keys in the order they were added), and assigning to an existing key keeps its place.
using EventData = nlohmann::ordered_json;

namespace EventDataUtil
{
// Copies every entry of extra into data, replacing equal keys in place; a null or non-object
// extra adds nothing.
void MergeInto(EventData& data, const EventData& extra);
// The built map merged with extra: both absent gives none, one absent gives the other.
EventData Merge(const EventData& built, const EventData& extra);
// Compact JSON; text that is not valid UTF-8 is replaced instead of throwing.
std::string ToJson(const EventData& data);
// A value's text form as log lines print it: strings bare, booleans "True"/"False".
std::string ValueText(const EventData& value);
} // namespace EventDataUtil
} // namespace Vorn
