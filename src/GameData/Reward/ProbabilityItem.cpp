/*
 * Draws a chest's random extra in two steps: PickExtra chooses one entry by weight, then GetReward
 * chooses one id from that entry's list and pairs it with the entry's Count. When the first step
 * picks nothing, there is no extra.
 */
#include "GameData/Reward/ProbabilityItem.h"

#include "GameData/Internal/JsonFields.h"
#include "Vorn.Runtime/Log/SafeFormat.h"
#include "VornFramework/Utils/ListUtil.h"

#include <string_view>

namespace VornFramework
{
RewardItem ProbabilityItem::GetReward() const
{
    std::vector<std::string_view> candidates;
    std::string_view ids = IDs;
    size_t start = 0;
    for (;;)
    {
        size_t bar = ids.find('|', start);
        // A length of npos takes the rest of the text, so the last id needs no closing bar. Even
        // an empty IDs adds one empty candidate, so RandomOne is never handed an empty list.
        candidates.push_back(ids.substr(start, bar == std::string_view::npos ? bar : bar - start));
        if (bar == std::string_view::npos)
            break;
        start = bar + 1;
    }
    std::string_view picked = Vorn::ListUtil::RandomOne(candidates);
    return RewardItem(RewardItem::ParseInt(picked), Count);
}

std::string ProbabilityItem::ToString() const
{
    return Vorn::SafeFormat("{0}: {1}, {2}: {3}, {4}: {5}", "Probability", Probability, "Count", Count, "IDs",
                            IDs);
}

std::optional<RewardItem> ProbabilityItem::PickExtra(const std::vector<ProbabilityItem>& probs)
{
    if (probs.empty())
        return std::nullopt;
    // The two lists run in parallel, weight i belonging to entry i. The pointers refer into probs,
    // which does not change during the call.
    std::vector<const ProbabilityItem*> entries;
    std::vector<int> weights;
    for (const auto& item : probs)
    {
        entries.push_back(&item);
        weights.push_back(item.Probability);
    }
    const ProbabilityItem* picked = ListUtil::ProbabilityGetItem(entries, weights);
    if (!picked)
        return std::nullopt;
    return picked->GetReward();
}

void to_json(nlohmann::ordered_json& json, const ProbabilityItem& item)
{
    json =
        nlohmann::ordered_json{{"Probability", item.Probability}, {"Count", item.Count}, {"IDs", item.IDs}};
}

void from_json(const nlohmann::ordered_json& json, ProbabilityItem& item)
{
    const auto& object = Internal::RequireObject(json);
    Internal::ReadField(object, "Probability", item.Probability);
    Internal::ReadField(object, "Count", item.Count);
    Internal::ReadField(object, "IDs", item.IDs);
}
} // namespace VornFramework
