/*
 * Checks a dictionary addressed by an outer and an inner key: which accesses create entries, in
 * what order keys come back and how long references hold.
 */
#include "VornFramework/Utils/MultiKeyDictionary.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{
using VornFramework::MultiKeyDictionary;

TEST(MultiKeyDictionaryTest, ReadingANewKeyAddsAnEmptyInner)
{
    MultiKeyDictionary<std::string, std::string, int> tasks;
    EXPECT_FALSE(tasks.ContainsKey("Level", "Win"));
    EXPECT_EQ(tasks.Count(), 0u); // ContainsKey creates nothing
    // The returned reference is the stored inner dictionary, so what is written through level is
    // found through tasks below.
    auto& level = tasks["Level"];
    EXPECT_EQ(level.Count(), 0u);
    EXPECT_EQ(tasks.Count(), 1u);
    level["Win"] = 3;
    EXPECT_TRUE(tasks.ContainsKey("Level", "Win"));
    EXPECT_EQ(tasks["Level"]["Win"], 3);
    level.Remove("Win");
    EXPECT_TRUE(tasks.ContainsKey("Level")); // the inner dictionary stays when empty
}

TEST(MultiKeyDictionaryTest, KeysEnumerateInFirstAddedOrderAndReferencesStay)
{
    MultiKeyDictionary<std::string, std::string, int> tasks;
    // Held across three more insertions and written to afterwards, so adding outer keys must not
    // move existing inner dictionaries.
    auto& b = tasks["b"];
    for (const char* k : {"z", "a", "m"})
        tasks[k]["x"] = 1;
    b["second"] = 2;
    b["first"] = 1;
    std::vector<std::string> outer;
    for (auto& [key, inner] : tasks)
        outer.push_back(key);
    // b comes first because it was accessed first, although it was filled last; sorted keys would
    // start with a.
    EXPECT_EQ(outer, (std::vector<std::string>{"b", "z", "a", "m"}));
    std::vector<std::string> inner;
    for (auto& [key, value] : tasks["b"])
        inner.push_back(key);
    EXPECT_EQ(inner, (std::vector<std::string>{"second", "first"}));
}
} // namespace
