/*
 * Merges JSON term tables into one in-memory lookup and answers translation and writing-direction
 * queries from it. The file and catalogue loaders both hand their text to LoadJson, the one place
 * that fills _terms and _rtl. Text that is not a JSON object is rejected before anything is
 * stored, while unusable term entries inside a table are skipped and counted. Translation matches
 * language codes exactly; only the direction query falls back to the primary subtag.
 */
#include "Engine/Localisation/Localisation.h"

#include "Engine/Assets/AssetCatalogue.h"
#include "Engine/Core/JsonInput.h"
#include "Engine/Debug.h"

#include <algorithm>
#include <fmt/core.h>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

namespace Engine
{
namespace
{
constexpr std::string_view kRightToLeftLanguages[] = {"ar", "he", "fa", "ur", "ps", "yi", "dv", "sd", "ug"};

std::string_view PrimarySubtag(std::string_view code)
{
    // With no separator, find_first_of gives npos and substr returns the whole code: "ar-EG" and
    // "ar_EG" yield "ar", and "ar" stays "ar".
    return code.substr(0, code.find_first_of("-_"));
}
} // namespace

Localisation& Localisation::Default()
{
    static Localisation localisation;
    return localisation;
}

bool Localisation::LoadJson(std::string_view text, std::string_view source)
{
    auto json = ParseJsonInput(text, fmt::format("localisation table {}", source));
    if (json.is_discarded() || !json.is_object())
    {
        Debug::LogError(fmt::format("[Localisation] table {} is not valid JSON; skipped", source));
        return false;
    }
    if (auto it = json.find("languages"); it != json.end() && it->is_object())
        for (auto& [code, info] : it->items())
            if (info.is_object() && info.contains("rtl") && info["rtl"].is_boolean())
                _rtl.insert_or_assign(code, info["rtl"].get<bool>());
    int skipped = 0;
    if (auto it = json.find("terms"); it != json.end() && it->is_object())
        for (auto& [term, texts] : it->items())
        {
            if (!texts.is_object())
            {
                ++skipped;
                continue;
            }
            // This creates the term even when texts holds no strings, so HasTerm can be true while
            // Translate returns nullopt.
            auto& byLanguage = _terms[term];
            for (auto& [code, value] : texts.items())
            {
                if (value.is_string())
                    byLanguage.insert_or_assign(code, value.get<std::string>());
                else
                    ++skipped;
            }
        }
    if (skipped > 0)
        Debug::LogWarning(
            fmt::format("[Localisation] table {}: {} entries are not texts; skipped", source, skipped));
    return true;
}

bool Localisation::LoadFile(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
    {
        Debug::LogError(fmt::format("[Localisation] table {} cannot be read", file.string()));
        return false;
    }
    std::string text(std::istreambuf_iterator<char>(in), {});
    return LoadJson(text, file.string());
}

int Localisation::LoadFromCatalogue(AssetCatalogue& catalogue)
{
    int loaded = 0;
    for (const auto& key : catalogue.KeysWithLabel(kCatalogueLabel))
    {
        AssetPtr asset = catalogue.Load(key);
        if (asset->IsValid() && LoadJson(asset->Text(), key))
            ++loaded;
        // Released even when the table was rejected; LoadJson has stored its own string copies by
        // then.
        catalogue.Release(asset);
    }
    return loaded;
}

void Localisation::Clear()
{
    // The current language code is kept, so tables loaded after this are read in the same
    // language.
    _terms.clear();
    _rtl.clear();
}

bool Localisation::IsRightToLeft(std::string_view code) const
{
    // A listed code decides by exact match: an entry for "ar" does not cover "ar-EG", which goes
    // on to the built-in list.
    if (auto it = _rtl.find(code); it != _rtl.end())
        return it->second;
    auto primary = PrimarySubtag(code);
    return std::find(std::begin(kRightToLeftLanguages), std::end(kRightToLeftLanguages), primary) !=
           std::end(kRightToLeftLanguages);
}

std::optional<std::string> Localisation::Translate(std::string_view term, std::string_view code) const
{
    auto it = _terms.find(std::string(term));
    if (it == _terms.end())
        return std::nullopt;
    // There is no fallback from "en-US" to "en" here; the caller gets nullopt.
    auto text = it->second.find(std::string(code));
    if (text == it->second.end())
        return std::nullopt;
    return text->second;
}

bool Localisation::HasTerm(std::string_view term) const
{
    return _terms.contains(std::string(term));
}

std::vector<std::string> Localisation::Languages() const
{
    // The set removes codes found in both tables and gives the sorted order.
    std::set<std::string> codes;
    for (const auto& [code, rtl] : _rtl)
        codes.insert(code);
    for (const auto& [term, texts] : _terms)
        for (const auto& [code, text] : texts)
            codes.insert(code);
    return {codes.begin(), codes.end()};
}
} // namespace Engine
