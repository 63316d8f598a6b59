/*
 * Picks one of a record's inline texts by the current game language, and converts the record to
 * and from JSON. Reading and writing walk the same field list in ForEachField, so key names and
 * their order are set in one place. GetIL asks ILUtil for the language at call time, so a language
 * change shows at the next call.
 */
#include "GameData/IL.h"

#include "Engine/Debug.h"
#include "GameData/ILUtil.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace VornFramework
{
namespace
{
// Field name and member, in the record's (and the JSON's) order.
template <class Record, class F> void ForEachField(Record& il, F&& visit)
{
    // A language added to IL needs a line here to be read and written, and a case in GetIL to be
    // shown.
    visit("en", il.en);
    visit("zh_t", il.zh_t);
    visit("ja", il.ja);
    visit("ko", il.ko);
    visit("fr", il.fr);
    visit("de", il.de);
    visit("ru", il.ru);
    visit("it", il.it);
    visit("pt", il.pt);
    visit("es", il.es);
}

template <class Json> void ReadFields(const Json& json, IL& il)
{
    // Clears texts left from an earlier load, so a key missing from this JSON ends up empty
    // instead of stale.
    il = IL{};
    if (!json.is_object())
    {
        Engine::Debug::LogWarning("[IL] an inline translation is not an object; it stays empty");
        return;
    }
    ForEachField(il,
                 [&](const char* name, std::string& field)
                 {
                     auto it = json.find(name);
                     if (it == json.end() || it->is_null())
                         return;
                     if (it->is_string())
                         field = it->template get<std::string>();
                     else
                         Engine::Debug::LogWarning(
                             fmt::format("[IL] inline translation \"{}\" is not text; it stays empty", name));
                 });
}
} // namespace

std::string IL::GetIL() const
{
    const std::string* text = &en;
    switch (ILUtil::CurrentLanguage())
    {
    // The record has one Chinese field, so both variants share it.
    case ILLanguage::Chinese:
    case ILLanguage::ChineseTW:
        text = &zh_t;
        break;
    case ILLanguage::Japanese:
        text = &ja;
        break;
    case ILLanguage::Korean:
        text = &ko;
        break;
    case ILLanguage::French:
        text = &fr;
        break;
    case ILLanguage::German:
        text = &de;
        break;
    case ILLanguage::Russian:
        text = &ru;
        break;
    case ILLanguage::Italian:
        text = &it;
        break;
    case ILLanguage::Portuguese:
        text = &pt;
        break;
    case ILLanguage::Spanish:
        text = &es;
        break;
    // Regional variants such as PortugueseBR or FrenchCA land here too and get English.
    default:
        break;
    }
    // With ko empty and en "Hello", Korean shows "Hello"; with both empty the result is empty.
    return text->empty() ? en : *text;
}

void to_json(nlohmann::ordered_json& json, const IL& il)
{
    json = nlohmann::ordered_json::object();
    ForEachField(il, [&](const char* name, const std::string& field) { json[name] = field; });
}

void from_json(const nlohmann::json& json, IL& il)
{
    ReadFields(json, il);
}

void from_json(const nlohmann::ordered_json& json, IL& il)
{
    ReadFields(json, il);
}
} // namespace VornFramework
