#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace Platform
{
// The local test store's receipts: a JSON object {"Store": "LocalTestStore", "Payload": <base64
// of the purchase JSON {"product_id", "transaction_id", "purchase_time"}>, "Signature": <base64 of
// the payload's Ed25519 signature>}. The store signs with the private half of its key; the buyer
// checks with the public half.
class TestStoreReceipt
{
public:
    static constexpr const char* kStoreName = "LocalTestStore";

    // Nothing when the key cannot sign.
    static std::optional<std::string> Make(const std::string& privateKey, const std::string& productId,
                                           const std::string& transactionId, int64_t purchaseTimeMs);
    // The same receipt with one bit of its signature flipped.
    static std::string WithBrokenSignature(const std::string& receipt);
};
} // namespace Platform
