/*
 * Checks that Base64 text survives a round trip and malformed text is refused, and that an Ed25519
 * signature holds only for the exact data, key and length it was made with.
 */
#include "Engine/Crypto/Ed25519.h"

#include "Engine/Crypto/Base64.h"
#include "Support/TestSigningKeys.h"

#include <gtest/gtest.h>

using Engine::Base64;
using Engine::Ed25519;

TEST(Base64Test, RoundTripsEveryPaddingAndRefusesWhatIsNotBase64)
{
    // One, two and three bytes need two, one and no padding characters. The last string passes its
    // length, since a leading NUL would otherwise end it.
    for (std::string bytes : {std::string(), std::string("a"), std::string("ab"), std::string("abc"),
                              std::string("\0\xff\x10z", 4)})
        EXPECT_EQ(Base64::Decode(Base64::Encode(bytes)), bytes);
    EXPECT_EQ(Base64::Encode("abcd"), "YWJjZA==");
    for (const char* bad : {"YWJjZA=", "YWJj ZA==", "YW*jZA==", "Y"})
        EXPECT_FALSE(Base64::Decode(bad)) << bad;
}

TEST(Ed25519Test, SignaturesVerifyOnlyForTheirDataAndKey)
{
    auto keys = TestSupport::MakeSigningKeys();
    auto other = TestSupport::MakeSigningKeys();
    ASSERT_FALSE(keys.privateKey.empty());
    auto signature = Ed25519::Sign(keys.privateKey, "payload");
    ASSERT_TRUE(signature);
    EXPECT_EQ(signature->size(), 64u);
    EXPECT_TRUE(Ed25519::Verify(keys.publicKey, "payload", *signature));

    std::string flipped = *signature;
    // One changed bit keeps the length at 64, so the refusal has to come from the signature check
    // itself.
    flipped[10] ^= 1;
    EXPECT_FALSE(Ed25519::Verify(keys.publicKey, "payload", flipped));
    EXPECT_FALSE(Ed25519::Verify(keys.publicKey, "payload!", *signature));
    EXPECT_FALSE(Ed25519::Verify(other.publicKey, "payload", *signature));
    EXPECT_FALSE(Ed25519::Verify(keys.publicKey, "payload", signature->substr(0, 63)));
    // Keys of the wrong half, or no key at all.
    EXPECT_FALSE(Ed25519::Verify(keys.privateKey, "payload", *signature));
    EXPECT_FALSE(Ed25519::Verify("", "payload", *signature));
    EXPECT_FALSE(Ed25519::Sign(keys.publicKey, "payload"));
    EXPECT_FALSE(Ed25519::Sign("not a key", "payload"));
}
