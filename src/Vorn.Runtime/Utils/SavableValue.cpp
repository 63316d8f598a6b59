/*
 * Keeps settings in the default PreferenceStore, either as integers or as text. Float and vector
 * loads share LoadFloats, which accepts a stored text only as a whole, so a caller gets every
 * component or its own default. Text arrays go through the same Split with a different separator.
 * A key has to be loaded in the form it was saved in, since integers and booleans use the store's
 * integer entries and the other types its string entries.
 */
#include "Vorn.Runtime/Utils/SavableValue.h"

#include "Engine/Storage/PreferenceStore.h"
#include "Vorn.Runtime/Log/SafeFormat.h"

#include <cstdlib>

namespace Vorn
{
namespace
{
Engine::PreferenceStore& Store()
{
    return Engine::PreferenceStore::Default();
}

// Keeps empty pieces, so the result has at least one element: "a,,b" gives "a", "" and "b", and
// empty text gives one empty string.
std::vector<std::string> Split(std::string_view text, char separator)
{
    std::vector<std::string> parts;
    size_t start = 0;
    while (true)
    {
        size_t at = text.find(separator, start);
        parts.emplace_back(
            text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos)
            return parts;
        start = at + 1;
    }
}

bool ParseFloat(const std::string& text, float& out)
{
    const char* begin = text.c_str();
    char* end = nullptr;
    float value = std::strtof(begin, &end);
    // The number must span the whole text: "1.5x" stops at the x and is refused, and text without
    // a number leaves end at begin.
    if (end == begin || *end != '\0')
        return false;
    out = value;
    return true;
}

// Components joined by "_"; nullopt-like false when the count or a number is wrong.
template <size_t N> bool LoadFloats(std::string_view key, std::array<float, N>& out)
{
    if (!Store().HasKey(key))
        return false;
    std::string text = Store().GetString(key);
    if (text.empty())
        return false;
    std::vector<std::string> parts = Split(text, '_');
    // The count must match exactly: "1_2" read as a Vector3 gives two parts and is refused.
    if (parts.size() != N)
        return false;
    // Parsed into a local first, so a bad later component leaves out untouched.
    std::array<float, N> values{};
    for (size_t i = 0; i < N; ++i)
        if (!ParseFloat(parts[i], values[i]))
            return false;
    out = values;
    return true;
}
} // namespace

void SavableValues::SaveInt(std::string_view key, int value)
{
    Store().SetInt(key, value);
}
void SavableValues::SaveFloat(std::string_view key, float value)
{
    Store().SetString(key, SafeFormat("{0}", value));
}
void SavableValues::SaveBool(std::string_view key, bool value)
{
    Store().SetInt(key, value ? 1 : 0);
}
void SavableValues::SaveString(std::string_view key, std::string_view value)
{
    Store().SetString(key, value);
}
void SavableValues::SaveVector2(std::string_view key, Engine::Vector2 v)
{
    Store().SetString(key, SafeFormat("{0}_{1}", v.x, v.y));
}
void SavableValues::SaveVector3(std::string_view key, Engine::Vector3 v)
{
    Store().SetString(key, SafeFormat("{0}_{1}_{2}", v.x, v.y, v.z));
}
void SavableValues::SaveVector4(std::string_view key, Vector4 v)
{
    Store().SetString(key, SafeFormat("{0}_{1}_{2}_{3}", v[0], v[1], v[2], v[3]));
}
void SavableValues::SaveArray(std::string_view key, const std::vector<std::string>& value)
{
    std::string joined;
    for (size_t i = 0; i < value.size(); ++i)
    {
        // The separator goes before each element but the first, so {"a", "b"} becomes "a,b" with
        // no trailing comma to split off later.
        if (i > 0)
            joined += ',';
        joined += value[i];
    }
    Store().SetString(key, joined);
}

int SavableValues::LoadInt(std::string_view key, int defaultValue)
{
    return Store().GetInt(key, defaultValue);
}

float SavableValues::LoadFloat(std::string_view key, float defaultValue)
{
    // The one-component case of the vector path: "1.5" loads, while "1_2" gives the default.
    std::array<float, 1> value{};
    return LoadFloats(key, value) ? value[0] : defaultValue;
}

bool SavableValues::LoadBool(std::string_view key, bool defaultValue)
{
    // Only a stored 1 reads as true; any other stored integer is false, not the default.
    return Store().HasKey(key) ? Store().GetInt(key, defaultValue ? 1 : 0) == 1 : defaultValue;
}

std::string SavableValues::LoadString(std::string_view key, std::string defaultValue)
{
    std::string text = Store().GetString(key);
    // A saved empty string is treated like a missing key and comes back as the default.
    return text.empty() ? defaultValue : text;
}

Engine::Vector2 SavableValues::LoadVector2(std::string_view key, Engine::Vector2 defaultValue)
{
    std::array<float, 2> v{};
    return LoadFloats(key, v) ? Engine::Vector2{v[0], v[1]} : defaultValue;
}

Engine::Vector3 SavableValues::LoadVector3(std::string_view key, Engine::Vector3 defaultValue)
{
    std::array<float, 3> v{};
    return LoadFloats(key, v) ? Engine::Vector3{v[0], v[1], v[2]} : defaultValue;
}

SavableValues::Vector4 SavableValues::LoadVector4(std::string_view key, Vector4 defaultValue)
{
    Vector4 v{};
    return LoadFloats(key, v) ? v : defaultValue;
}

std::vector<std::string> SavableValues::LoadArray(std::string_view key, std::vector<std::string> defaultValue)
{
    std::string text = Store().GetString(key);
    // Empty text counts as nothing stored, so a saved empty list loads as the default.
    return text.empty() ? defaultValue : Split(text, ',');
}

bool SavableValues::HasKey(std::string_view key)
{
    return Store().HasKey(key);
}
void SavableValues::ClearValue(std::string_view key)
{
    Store().DeleteKey(key);
}
} // namespace Vorn
