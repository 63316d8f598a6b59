#include "Vorn.Runtime/Identity/IDHelper.h"

#include <gtest/gtest.h>
#include <string>

namespace
{
struct UuidCase
{
    std::string key;
    std::string uuid;
};

TEST(IDHelperTest, GenUUIDVectors)
{
    const UuidCase cases[] = {
        // Short last parts are spelled out behind the prefix.
        {"1234", "1b6eb100-0000-0000-0000-000031323334"},
        {"abc-", "1b6eb100-0000-0000-0000-000000000000"},
        {"abcdefghijklm", "1b6eb161-6263-6465-6667-68696a6b6c6d"},
        {"x-\xc3\xa9"
         "1",
         "1b6eb100-0000-0000-0000-00000000e931"},
        // Fourteen characters or more: the name-based form of the whole key.
        {"user-abcdefghijklmn", "27fc848b-1189-9950-7582-6f75cbefb288"},
        {"64f0c1a2b3d4e5f6a7b8c9d0", "a02df7a3-8e5d-305c-2cde-08b545efe024"},
        // Nothing to spell out.
        {"", ""},
        {"a-\xe6\x97\xa5\xe6\x9c\xac", ""},
        {"zzz-\xff", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Vorn::IDHelper::GenUUID(c.key), c.uuid) << c.key;
}
} // namespace
