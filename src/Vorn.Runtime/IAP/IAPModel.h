#pragma once

#include <cstdint>
#include <string>

namespace Vorn
{
// The player's purchase record on this device: whether they have ever paid and how many
// purchases completed. Stored as JSON under "IAPModel" (members "isIapUser", "buyCount" and
// "PurchaseCount", the same number as "buyCount"). Main thread.
class IAPModel
{
public:
    static constexpr const char* kPreferenceKey = "IAPModel";

    // The stored record; a new one (count 0, not paying) when there is none or it is not a
    // record of this shape (logged).
    static IAPModel Load();
    static IAPModel FromJson(const std::string& text);
    std::string ToJson() const;

    bool IsIapUser() const { return _isIapUser; }
    void SetIsIapUser(bool value);
    int32_t PurchaseCount() const { return _buyCount; }
    // Also marks the player as paying from the first purchase on; saved.
    void SetPurchaseCount(int32_t value);
    // Writes the record into the preference store (flushed with the next flush).
    void Save() const;
    // Back to a new record's values, saved.
    void ClearData();

private:
    void ApplyCount(int32_t value);

    bool _isIapUser = false;
    int32_t _buyCount = 0;
};
} // namespace Vorn
