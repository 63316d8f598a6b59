#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

namespace VornFramework
{
// A text carried by a config in ten languages instead of a term key (a theme style's
// "title_il"). The JSON keys are the field names.
struct IL
{
    std::string en;
    std::string zh_t;
    std::string ja;
    std::string ko;
    std::string fr;
    std::string de;
    std::string ru;
    std::string it;
    std::string pt;
    std::string es;

    // The text for the current game language; English for languages it does not carry and
    // where its own text is empty.
    std::string GetIL() const;
};

void to_json(nlohmann::ordered_json& json, const IL& il);
// Missing keys stay empty; a value that is not text is logged and left empty.
void from_json(const nlohmann::json& json, IL& il);
void from_json(const nlohmann::ordered_json& json, IL& il);
} // namespace VornFramework
