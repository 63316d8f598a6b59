/*
 * Signs and verifies data with Ed25519 through OpenSSL. Keys arrive as base64 of their DER form
 * and are decoded, parsed and checked for type on every call. Signatures are raw bytes, not
 * base64. Failures come back as an empty optional or false, without telling the cause.
 */
#include "Engine/Crypto/Ed25519.h"

#include "Engine/Crypto/Base64.h"

#include <memory>
#include <openssl/evp.h>
#include <openssl/x509.h>

namespace Engine
{
namespace
{
constexpr size_t kSignatureSize = 64;

struct KeyDeleter
{
    void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
struct ContextDeleter
{
    void operator()(EVP_MD_CTX* context) const { EVP_MD_CTX_free(context); }
};
using Key = std::unique_ptr<EVP_PKEY, KeyDeleter>;
using Context = std::unique_ptr<EVP_MD_CTX, ContextDeleter>;

// Only an Ed25519 key passes: any other key type would sign or verify under other rules.
Key Checked(EVP_PKEY* key)
{
    // Takes ownership at once, so a key of the wrong type is freed. A null from a failed parse
    // passes through as null.
    Key held(key);
    if (held && EVP_PKEY_get_id(held.get()) != EVP_PKEY_ED25519)
        held.reset();
    return held;
}

Key PrivateKey(std::string_view base64)
{
    auto der = Base64::Decode(base64);
    if (!der)
        return nullptr;
    // The parser advances the pointer it is given, so it gets this copy.
    const auto* bytes = reinterpret_cast<const unsigned char*>(der->data());
    return Checked(d2i_AutoPrivateKey(nullptr, &bytes, static_cast<long>(der->size())));
}

Key PublicKey(std::string_view base64)
{
    auto der = Base64::Decode(base64);
    if (!der)
        return nullptr;
    const auto* bytes = reinterpret_cast<const unsigned char*>(der->data());
    return Checked(d2i_PUBKEY(nullptr, &bytes, static_cast<long>(der->size())));
}
} // namespace

std::optional<std::string> Ed25519::Sign(std::string_view privateKeyBase64, std::string_view data)
{
    Key key = PrivateKey(privateKeyBase64);
    Context context(EVP_MD_CTX_new());
    // No digest is named because Ed25519 does its own hashing; OpenSSL expects null here.
    if (!key || !context || EVP_DigestSignInit(context.get(), nullptr, nullptr, nullptr, key.get()) != 1)
        return std::nullopt;
    std::string signature(kSignatureSize, '\0');
    // Goes in as the buffer's size and comes back as the signature's length.
    size_t length = signature.size();
    if (EVP_DigestSign(context.get(), reinterpret_cast<unsigned char*>(signature.data()), &length,
                       reinterpret_cast<const unsigned char*>(data.data()), data.size()) != 1)
        return std::nullopt;
    signature.resize(length);
    return signature;
}

bool Ed25519::Verify(std::string_view publicKeyBase64, std::string_view data, std::string_view signature)
{
    // A wrong length is refused before any key is parsed.
    if (signature.size() != kSignatureSize)
        return false;
    Key key = PublicKey(publicKeyBase64);
    Context context(EVP_MD_CTX_new());
    if (!key || !context || EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, key.get()) != 1)
        return false;
    // Only 1 means a match; 0 is a mismatch and other values are errors, so a plain truth test
    // would accept a negative result.
    return EVP_DigestVerify(context.get(), reinterpret_cast<const unsigned char*>(signature.data()),
                            signature.size(), reinterpret_cast<const unsigned char*>(data.data()),
                            data.size()) == 1;
}
} // namespace Engine
