/*
 * Turns reward texts and JSON objects into an id and a count, reading an unusable part as 0
 * instead of reporting an error. ParseInt holds that rule for both sources, as the JSON reader
 * hands it the number's text.
 */
#include "GameData/Reward/RewardItem.h"

#include <charconv>
#include <nlohmann/json.hpp>

namespace
{
std::string_view Trim(std::string_view text)
{
    constexpr std::string_view blanks = " \t\r\n\f\v";
    size_t begin = text.find_first_not_of(blanks);
    if (begin == std::string_view::npos)
        return {};
    size_t end = text.find_last_not_of(blanks);
    return text.substr(begin, end - begin + 1);
}
} // namespace

RewardItem::RewardItem(std::string_view rewardStr)
{
    size_t comma = rewardStr.find(',');
    id = ParseInt(rewardStr.substr(0, comma));
    if (comma == std::string_view::npos)
        return;
    std::string_view rest = rewardStr.substr(comma + 1);
    // Cutting at the next comma drops later parts: "90001,5,7" gives a count of 5.
    num = ParseInt(rest.substr(0, rest.find(',')));
}

int32_t RewardItem::ParseInt(std::string_view text)
{
    text = Trim(text);
    // from_chars takes a minus but not a plus; "+-5" is no number either.
    if (!text.empty() && text.front() == '+')
    {
        text.remove_prefix(1);
        if (!text.empty() && text.front() == '-')
            return 0;
    }
    int32_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up, so "12a" gives 0 and not 12. A number beyond 32 bits, such
    // as 3000000000, sets the error and gives 0 as well.
    if (error != std::errc() || end != text.data() + text.size() || text.empty())
        return 0;
    return value;
}

namespace
{
template <class J> void ReadItem(const J& json, RewardItem& item)
{
    // Resetting first keeps a reused item from holding old values for fields the JSON lacks.
    item = RewardItem();
    if (!json.is_object())
        return;
    // A quoted "5" or a 5.0 is no JSON integer and leaves 0. Going through the text lets ParseInt
    // turn an out-of-range value into 0, where a direct conversion would narrow it.
    if (auto it = json.find("id"); it != json.end() && it->is_number_integer())
        item.id = RewardItem::ParseInt(it->dump());
    if (auto it = json.find("num"); it != json.end() && it->is_number_integer())
        item.num = RewardItem::ParseInt(it->dump());
}
} // namespace

void to_json(nlohmann::json& json, const RewardItem& item)
{
    json = nlohmann::json{{"id", item.id}, {"num", item.num}};
}

void from_json(const nlohmann::json& json, RewardItem& item)
{
    ReadItem(json, item);
}

void to_json(nlohmann::ordered_json& json, const RewardItem& item)
{
    json = nlohmann::ordered_json{{"id", item.id}, {"num", item.num}};
}

void from_json(const nlohmann::ordered_json& json, RewardItem& item)
{
    ReadItem(json, item);
}
