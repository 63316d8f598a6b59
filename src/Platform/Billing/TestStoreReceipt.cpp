/*
 * Builds signed JSON receipts for the test store and can alter the signature of a finished one.
 */
#include "Platform/Billing/TestStoreReceipt.h"

#include "Engine/Crypto/Base64.h"
#include "Engine/Crypto/Ed25519.h"

#include <nlohmann/json.hpp>

namespace Platform
{
std::optional<std::string> TestStoreReceipt::Make(const std::string& privateKey, const std::string& productId,
                                                  const std::string& transactionId, int64_t purchaseTimeMs)
{
    // The signature covers these exact bytes, before Base64. A checker has to verify the decoded
    // payload as it stands, since serialising it again could order or space the keys differently.
    const std::string payload = nlohmann::json{
        {"product_id", productId},
        {"transaction_id", transactionId},
        {"purchase_time",
         purchaseTimeMs}}.dump();
    auto signature = Engine::Ed25519::Sign(privateKey, payload);
    if (!signature)
        return std::nullopt;
    return nlohmann::json{{"Store", kStoreName},
                          {"Payload", Engine::Base64::Encode(payload)},
                          {"Signature", Engine::Base64::Encode(*signature)}}
        .dump();
}

// A receipt that is not a JSON object with a decodable, non-empty signature comes back unchanged.
// The flip keeps the length: a first byte of 0x41 becomes 0x40.
std::string TestStoreReceipt::WithBrokenSignature(const std::string& receipt)
{
    nlohmann::json document = nlohmann::json::parse(receipt, nullptr, false);
    if (!document.is_object() || !document.contains("Signature") || !document["Signature"].is_string())
        return receipt;
    auto signature = Engine::Base64::Decode(document["Signature"].get<std::string>());
    if (!signature || signature->empty())
        return receipt;
    (*signature)[0] = static_cast<char>((*signature)[0] ^ 1);
    document["Signature"] = Engine::Base64::Encode(*signature);
    return document.dump();
}
} // namespace Platform
