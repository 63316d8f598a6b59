#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Engine
{
// Ed25519 signatures through OpenSSL. Keys are the base64 of their DER form (PKCS#8 for the
// private half, SubjectPublicKeyInfo for the public one: the body of the usual PEM files), so a
// key fits one JSON string. Safe from any thread.
class Ed25519
{
public:
    // The raw 64-byte signature of data; nothing when the key is not an Ed25519 private key.
    static std::optional<std::string> Sign(std::string_view privateKeyBase64, std::string_view data);
    // False for a wrong signature, and for a key that is not an Ed25519 public key.
    static bool Verify(std::string_view publicKeyBase64, std::string_view data, std::string_view signature);
};
} // namespace Engine
