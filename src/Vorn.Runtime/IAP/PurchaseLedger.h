#pragma once

#include <string>

namespace Vorn
{
// The store transactions this device has granted, so that one delivered again (the store was
// not told before a kill, or a restore) grants nothing a second time. Kept under
// "IAPGrantedTransactions" in the preference store, the newest kLimit; a mark is written with
// the grant and reaches the disk in the same flush.
class PurchaseLedger
{
public:
    static constexpr const char* kPreferenceKey = "IAPGrantedTransactions";
    // A store delivers again only recent, unfinished purchases: far fewer than this.
    static constexpr size_t kLimit = 500;

    static bool IsGranted(const std::string& transactionId);
    static void MarkGranted(const std::string& transactionId);
};
} // namespace Vorn
