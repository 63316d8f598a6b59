/*
 * Converts between raw bytes and padded base64 with OpenSSL's block functions, sizing the buffers
 * beforehand and trimming them afterwards.
 */
#include "Engine/Crypto/Base64.h"

#include <cctype>
#include <openssl/evp.h>

namespace Engine
{
std::string Base64::Encode(std::string_view bytes)
{
    // Four characters for each started group of three bytes: 4 bytes give 8 characters.
    std::string text(4 * ((bytes.size() + 2) / 3), '\0');
    int written =
        EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()),
                        reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
    text.resize(written < 0 ? 0 : static_cast<size_t>(written));
    return text;
}

std::optional<std::string> Base64::Decode(std::string_view text)
{
    if (text.size() % 4 != 0)
        return std::nullopt;
    // The block decoder skips white space at the ends, so it is refused here first.
    for (char c : text)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '/' || c == '='))
            return std::nullopt;
    std::string bytes(3 * (text.size() / 4), '\0');
    int written =
        EVP_DecodeBlock(reinterpret_cast<unsigned char*>(bytes.data()),
                        reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
    if (written < 0)
        return std::nullopt;
    // The block decoder counts the padding as zero bytes.
    size_t padding = 0;
    for (size_t i = text.size(); i > 0 && text[i - 1] == '=' && padding < 2; --i)
        ++padding;
    // For "TQ==" the decoder reports 3 bytes; two padding characters leave 1.
    bytes.resize(static_cast<size_t>(written) - padding);
    return bytes;
}
} // namespace Engine
