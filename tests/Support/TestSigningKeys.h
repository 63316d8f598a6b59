#pragma once

#include "Engine/Crypto/Base64.h"

#include <openssl/evp.h>
#include <openssl/x509.h>
#include <string>

namespace TestSupport
{
// A fresh Ed25519 key pair, each half as the base64 of its DER form, for tests that sign: no key
// is written into a test.
struct SigningKeys
{
    std::string privateKey;
    std::string publicKey;
};

inline SigningKeys MakeSigningKeys()
{
    SigningKeys keys;
    EVP_PKEY* key = EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519");
    if (key == nullptr)
        return keys;
    unsigned char* der = nullptr;
    int length = i2d_PrivateKey(key, &der);
    if (length > 0)
        keys.privateKey = Engine::Base64::Encode({reinterpret_cast<char*>(der), static_cast<size_t>(length)});
    OPENSSL_free(der);
    der = nullptr;
    length = i2d_PUBKEY(key, &der);
    if (length > 0)
        keys.publicKey = Engine::Base64::Encode({reinterpret_cast<char*>(der), static_cast<size_t>(length)});
    OPENSSL_free(der);
    EVP_PKEY_free(key);
    return keys;
}
} // namespace TestSupport
