/*
 * Keeps the granted ids as a JSON array of strings under one preference key. Both methods read and
 * parse that text again on each call, so no second copy in memory can fall behind the store.
 */
#include "Vorn.Runtime/IAP/PurchaseLedger.h"

#include "Engine/Core/JsonInput.h"
#include "Engine/Debug.h"
#include "Engine/Storage/PreferenceStore.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <vector>

namespace Vorn
{
namespace
{
std::vector<std::string> Read()
{
    std::vector<std::string> ids;
    const std::string text = Engine::PreferenceStore::Default().GetString(PurchaseLedger::kPreferenceKey, "");
    if (text.empty())
        return ids;
    nlohmann::json document = Engine::ParseJsonInput(text, "the granted transactions");
    if (!document.is_array())
    {
        // The stored text stays as it is until the next MarkGranted overwrites it with a list of
        // one id.
        Engine::Debug::LogError("[IAP] --- The granted transactions are unreadable; starting a new list");
        return ids;
    }
    for (const auto& id : document)
        if (id.is_string())
            ids.push_back(id.get<std::string>());
    return ids;
}
} // namespace

bool PurchaseLedger::IsGranted(const std::string& transactionId)
{
    if (transactionId.empty())
        return false;
    auto ids = Read();
    return std::find(ids.begin(), ids.end(), transactionId) != ids.end();
}

void PurchaseLedger::MarkGranted(const std::string& transactionId)
{
    if (transactionId.empty())
        return;
    auto ids = Read();
    if (std::find(ids.begin(), ids.end(), transactionId) != ids.end())
        return;
    ids.push_back(transactionId);
    // New ids go to the back, so the oldest come off the front: with 501 ids, everything before
    // end - 500 is just the first.
    if (ids.size() > kLimit)
        ids.erase(ids.begin(), ids.end() - static_cast<std::ptrdiff_t>(kLimit));
    Engine::PreferenceStore::Default().SetString(kPreferenceKey, nlohmann::json(ids).dump());
}
} // namespace Vorn
