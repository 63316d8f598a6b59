/*
 * Judges a receipt by a fixed series of tests and answers with the first that fails. The receipt
 * is a JSON object with Base64 text for payload and signature. The signature is verified over the
 * decoded payload bytes, and only then are those bytes parsed and compared with the expected
 * product and transaction.
 */
#include "Vorn.Runtime/IAP/ReceiptCheck.h"

#include "Engine/Core/JsonInput.h"
#include "Engine/Crypto/Base64.h"
#include "Engine/Crypto/Ed25519.h"

#include <nlohmann/json.hpp>

namespace Vorn
{
namespace
{
// Ours are a few hundred bytes.
constexpr size_t kMaxReceiptBytes = 16 * 1024;

// An absent key and a value that is not a string both give "", so callers handle the two cases
// with one test.
std::string TextOf(const nlohmann::json& object, const char* key)
{
    auto it = object.find(key);
    return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}
} // namespace

const char* ToString(EReceiptCheck result)
{
    switch (result)
    {
    case EReceiptCheck::Valid:
        return "valid";
    case EReceiptCheck::Missing:
        return "no receipt";
    case EReceiptCheck::Unreadable:
        return "unreadable receipt";
    case EReceiptCheck::BadSignature:
        return "signature does not verify";
    case EReceiptCheck::OtherProduct:
        return "receipt for another product";
    case EReceiptCheck::OtherTransaction:
        return "receipt for another transaction";
    case EReceiptCheck::NoKey:
        return "no receipt key in the SDK settings";
    }
    // Reached only by a value outside the enumerators, such as a cast integer.
    return "unknown";
}

EReceiptCheck ReceiptCheck::Check(const std::string& receipt, const std::string& productId,
                                  const std::string& transactionId, const std::string& publicKey)
{
    // The order decides the answer: with receipt and key both empty it is Missing, not NoKey.
    if (receipt.empty())
        return EReceiptCheck::Missing;
    if (publicKey.empty())
        return EReceiptCheck::NoKey;
    if (receipt.size() > kMaxReceiptBytes)
        return EReceiptCheck::Unreadable;
    std::string error;
    nlohmann::json document = Engine::ParseJsonInput(receipt, "a receipt", &error);
    if (document.is_discarded() || !document.is_object())
        return EReceiptCheck::Unreadable;
    auto payload = Engine::Base64::Decode(TextOf(document, "Payload"));
    auto signature = Engine::Base64::Decode(TextOf(document, "Signature"));
    // A receipt without "Payload" ends here, whether "" fails to decode or decodes to no bytes.
    if (!payload || payload->empty() || !signature)
        return EReceiptCheck::Unreadable;
    if (!Engine::Ed25519::Verify(publicKey, *payload, *signature))
        return EReceiptCheck::BadSignature;
    // Signed by the store, so well formed; still read without trusting it.
    nlohmann::json purchase = Engine::ParseJsonInput(*payload, "a receipt's payload", &error);
    if (purchase.is_discarded() || !purchase.is_object())
        return EReceiptCheck::Unreadable;
    if (TextOf(purchase, "product_id") != productId)
        return EReceiptCheck::OtherProduct;
    // The transaction is compared only when the caller names one; with an empty transactionId the
    // matching product is enough.
    if (!transactionId.empty() && TextOf(purchase, "transaction_id") != transactionId)
        return EReceiptCheck::OtherTransaction;
    return EReceiptCheck::Valid;
}
} // namespace Vorn
