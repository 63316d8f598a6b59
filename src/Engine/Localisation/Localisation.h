#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Engine
{
class AssetCatalogue;

// Term tables: for each term, its text per language code, plus the current language code and
// which languages are written right to left. Tables are JSON files of the form
//   {"languages": {"en": {"rtl": false}, "ar": {"rtl": true}},
//    "terms": {"level": {"en": "Level {0}", "ar": "..."}, ...}}
// Several tables merge; a later table's text for the same term and language replaces the
// earlier one. A language not listed under "languages" is right to left when its primary
// subtag is one of the usual right-to-left scripts' languages (ar, he, fa, ur, ...).
// Main thread only.
class Localisation
{
public:
    static constexpr const char* kCatalogueLabel = "localisation";

    static Localisation& Default();

    // source names the table in the log line when it cannot be read.
    bool LoadJson(std::string_view text, std::string_view source);
    bool LoadFile(const std::filesystem::path& file);
    // Every table in the catalogue under the label "localisation"; returns how many loaded.
    int LoadFromCatalogue(AssetCatalogue& catalogue);
    void Clear();

    const std::string& CurrentLanguageCode() const { return _current; }
    void SetCurrentLanguageCode(std::string code) { _current = std::move(code); }
    bool IsRightToLeft() const { return IsRightToLeft(_current); }
    bool IsRightToLeft(std::string_view code) const;

    // The term's text in the current language, or nullopt when the tables have none.
    std::optional<std::string> Translate(std::string_view term) const { return Translate(term, _current); }
    std::optional<std::string> Translate(std::string_view term, std::string_view code) const;
    bool HasTerm(std::string_view term) const;
    // Language codes that appear in the tables, sorted.
    std::vector<std::string> Languages() const;

private:
    std::string _current = "en";
    std::unordered_map<std::string, std::unordered_map<std::string, std::string>> _terms;
    std::map<std::string, bool, std::less<>> _rtl;
};
} // namespace Engine
