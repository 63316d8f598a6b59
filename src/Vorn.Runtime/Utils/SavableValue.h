#pragma once

#include "Engine/Core/Vector2.h"
#include "Engine/Core/Vector3.h"

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Vorn
{
class ISavableValue
{
public:
    virtual ~ISavableValue() = default;
    virtual const std::string& Key() const = 0;
    virtual bool HasKey() const = 0;
};

// The stored forms of preference-backed settings: integers and booleans (1/0) as integers,
// floats as text, vectors as components joined by "_", text arrays joined by ",". Loads fall
// back to the default when the key is missing or its text is empty or unreadable.
class SavableValues
{
public:
    using Vector4 = std::array<float, 4>;

    static void SaveInt(std::string_view key, int value);
    static void SaveFloat(std::string_view key, float value);
    static void SaveBool(std::string_view key, bool value);
    static void SaveString(std::string_view key, std::string_view value);
    static void SaveVector2(std::string_view key, Engine::Vector2 value);
    static void SaveVector3(std::string_view key, Engine::Vector3 value);
    static void SaveVector4(std::string_view key, Vector4 value);
    static void SaveArray(std::string_view key, const std::vector<std::string>& value);

    static int LoadInt(std::string_view key, int defaultValue);
    static float LoadFloat(std::string_view key, float defaultValue);
    static bool LoadBool(std::string_view key, bool defaultValue);
    static std::string LoadString(std::string_view key, std::string defaultValue);
    static Engine::Vector2 LoadVector2(std::string_view key, Engine::Vector2 defaultValue);
    static Engine::Vector3 LoadVector3(std::string_view key, Engine::Vector3 defaultValue);
    static Vector4 LoadVector4(std::string_view key, Vector4 defaultValue);
    static std::vector<std::string> LoadArray(std::string_view key, std::vector<std::string> defaultValue);

    static bool HasKey(std::string_view key);
    static void ClearValue(std::string_view key);

    // Overloads by type, for SavableValue<T>.
    static void Save(std::string_view key, int value) { SaveInt(key, value); }
    static void Save(std::string_view key, float value) { SaveFloat(key, value); }
    static void Save(std::string_view key, bool value) { SaveBool(key, value); }
    static void Save(std::string_view key, const std::string& value) { SaveString(key, value); }
    static void Save(std::string_view key, Engine::Vector2 value) { SaveVector2(key, value); }
    static void Save(std::string_view key, Engine::Vector3 value) { SaveVector3(key, value); }
    static void Save(std::string_view key, const Vector4& value) { SaveVector4(key, value); }
    static void Save(std::string_view key, const std::vector<std::string>& value) { SaveArray(key, value); }
    static int Load(std::string_view key, int d) { return LoadInt(key, d); }
    static float Load(std::string_view key, float d) { return LoadFloat(key, d); }
    static bool Load(std::string_view key, bool d) { return LoadBool(key, d); }
    static std::string Load(std::string_view key, const std::string& d) { return LoadString(key, d); }
    static Engine::Vector2 Load(std::string_view key, Engine::Vector2 d) { return LoadVector2(key, d); }
    static Engine::Vector3 Load(std::string_view key, Engine::Vector3 d) { return LoadVector3(key, d); }
    static Vector4 Load(std::string_view key, const Vector4& d) { return LoadVector4(key, d); }
    static std::vector<std::string> Load(std::string_view key, const std::vector<std::string>& d)
    {
        return LoadArray(key, d);
    }
};

// A setting kept in the preference store under its key: reading loads it (the default when
// absent), writing stores it. The store is flushed by its owner, as every preference is.
template <class T> class SavableValue : public ISavableValue
{
public:
    SavableValue(std::string key, T defaultValue) : _key(std::move(key)), _default(std::move(defaultValue)) {}

    const std::string& Key() const override { return _key; }
    bool HasKey() const override { return SavableValues::HasKey(_key); }
    T Value() const { return SavableValues::Load(_key, _default); }
    void SetValue(const T& value) { SavableValues::Save(_key, value); }
    void ClearValue() { SavableValues::ClearValue(_key); }

private:
    std::string _key;
    T _default;
};
} // namespace Vorn
