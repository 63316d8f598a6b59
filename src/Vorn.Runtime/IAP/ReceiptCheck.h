#pragma once

#include <string>

namespace Vorn
{
enum class EReceiptCheck
{
    Valid,
    Missing,
    Unreadable,
    BadSignature,
    OtherProduct,
    OtherTransaction,
    NoKey,
};
const char* ToString(EReceiptCheck result);

// Checks a store receipt before anything is granted: it must be the store's signed form, its
// signature must verify under the public key of the SDK settings, and it must name the
// purchased product and transaction. Receipts are hostile input: bounded before parsing, and
// never logged.
class ReceiptCheck
{
public:
    static EReceiptCheck Check(const std::string& receipt, const std::string& productId,
                               const std::string& transactionId, const std::string& publicKey);
};
} // namespace Vorn
