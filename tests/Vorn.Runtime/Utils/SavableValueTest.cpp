/*
 * Checks how typed values are written to the preference store and read back, both through the
 * static helpers and through the SavableValue wrapper that binds a key to a default. The first
 * test compares the raw stored text, so it fixes the storage format as well as the round trip. All
 * tests use the one default store, which the fixture empties after each of them.
 */
#include "Vorn.Runtime/Utils/SavableValue.h"

#include "Engine/Storage/PreferenceStore.h"

#include <gtest/gtest.h>

namespace
{
using Vorn::SavableValue;
using Vorn::SavableValues;

class SavableValueTest : public ::testing::Test
{
protected:
    void TearDown() override
    {
        // Keys are deleted while the store is still open; closing it then makes the next test open
        // it afresh.
        Engine::PreferenceStore::Default().DeleteAll();
        Engine::PreferenceStore::CloseDefault();
    }
};

TEST_F(SavableValueTest, StoredForms)
{
    auto& store = Engine::PreferenceStore::Default();
    SavableValues::SaveBool("b", true);
    SavableValues::SaveFloat("f", 0.25f);
    SavableValues::SaveVector2("v2", {1.5f, -2});
    SavableValues::SaveVector3("v3", {1, 2, 3});
    SavableValues::SaveVector4("v4", {1, 2, 3, 4.5f});
    SavableValues::SaveArray("arr", {"a", "b", "c"});
    EXPECT_EQ(store.GetInt("b"), 1);
    // A bool is kept as the integer 1, unlike the floats and vectors, which are kept as text.
    EXPECT_EQ(store.GetString("f"), "0.25");
    // Components are joined by underscores, so the minus sign of -2 cannot be mistaken for a
    // separator.
    EXPECT_EQ(store.GetString("v2"), "1.5_-2");
    EXPECT_EQ(store.GetString("v3"), "1_2_3");
    EXPECT_EQ(store.GetString("v4"), "1_2_3_4.5");
    EXPECT_EQ(store.GetString("arr"), "a,b,c");
    EXPECT_TRUE(SavableValues::LoadBool("b", false));
    EXPECT_EQ(SavableValues::LoadFloat("f", 9), 0.25f);
    EXPECT_EQ(SavableValues::LoadVector2("v2", {}), (Engine::Vector2{1.5f, -2}));
    EXPECT_EQ(SavableValues::LoadVector3("v3", {}), (Engine::Vector3{1, 2, 3}));
    EXPECT_EQ(SavableValues::LoadVector4("v4", {}), (SavableValues::Vector4{1, 2, 3, 4.5f}));
    EXPECT_EQ(SavableValues::LoadArray("arr", {}), (std::vector<std::string>{"a", "b", "c"}));
}

TEST_F(SavableValueTest, DefaultsForMissingEmptyOrBrokenTexts)
{
    auto& store = Engine::PreferenceStore::Default();
    store.SetString("empty", "");
    store.SetString("broken", "1_x");
    EXPECT_EQ(SavableValues::LoadFloat("missing", 3.5f), 3.5f);
    EXPECT_EQ(SavableValues::LoadFloat("empty", 3.5f), 3.5f);
    // The first part, 1, is readable, but one bad part rejects the whole text: the result is {7,
    // 7}, not {1, 7}.
    EXPECT_EQ(SavableValues::LoadVector2("broken", {7, 7}), (Engine::Vector2{7, 7}));
    EXPECT_EQ(SavableValues::LoadString("empty", "d"), "d");
    EXPECT_EQ(SavableValues::LoadArray("missing", {"z"}), (std::vector<std::string>{"z"}));
    EXPECT_TRUE(SavableValues::LoadBool("missing", true));
}

TEST_F(SavableValueTest, TypedValue)
{
    SavableValue<int> level("rush_level", 1);
    EXPECT_FALSE(level.HasKey());
    // With no key stored, reading falls back to the default given to the constructor.
    EXPECT_EQ(level.Value(), 1);
    level.SetValue(4);
    EXPECT_TRUE(level.HasKey());
    EXPECT_EQ(level.Value(), 4);
    level.ClearValue();
    // Clearing brings the default back; the 4 saved before is gone.
    EXPECT_EQ(level.Value(), 1);
    SavableValue<std::string> name("name", "none");
    name.SetValue("vorn");
    EXPECT_EQ(name.Value(), "vorn");
    EXPECT_EQ(name.Key(), "name");
}
} // namespace
