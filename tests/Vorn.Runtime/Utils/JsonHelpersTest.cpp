/*
 * Checks the helpers that turn JSON text into objects, merge dictionaries and read typed values
 * with a fallback. Bad input does not reach the caller as an exception: it gets a default, a
 * fallback or an empty text, and in some cases a log line as well. The tests therefore count
 * captured lines to tell the silent cases from the logged ones, which makes the order of calls
 * within a test matter.
 */
#include "Engine/Debug.h"
#include "Support/LogLines.h"
#include "Vorn.Runtime/Utils/DictionaryUtil.h"
#include "Vorn.Runtime/Utils/JsonParser.h"
#include "Vorn.Runtime/Utils/VornSDKUtils.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{
using Vorn::EventData;

struct Sample
{
    int level = 0;
    std::string name;
};
// The JSON library finds this function and the next by the argument's type, so they must stay in
// the same namespace as Sample.
void to_json(nlohmann::json& j, const Sample& s)
{
    j = {{"level", s.level}, {"name", s.name}};
}
void from_json(const nlohmann::json& j, Sample& s)
{
    // Throws if the member is missing or of another type. This is how the text "seven" ends up as
    // a logged default in the test below.
    j.at("level").get_to(s.level);
    j.at("name").get_to(s.name);
}

class JsonHelpersTest : public ::testing::Test
{
protected:
    void SetUp() override { Engine::Debug::SetEchoToStderr(false); }
    EngineTest::LogCapture _log;
    std::vector<std::string> Lines() const { return VornTest::AllTexts(_log); }
};

TEST_F(JsonHelpersTest, IsValidJson)
{
    struct Case
    {
        const char* text;
        bool valid;
    };
    // Only an object or an array at the root counts, so "null" is refused although it is legal
    // JSON. White space around the text is accepted, while mismatched or unclosed brackets are
    // not.
    const Case cases[] = {
        {"", false},      {"   ", false}, {" {\"a\":1} \n", true}, {"{\"a\":1", false}, {"[1,2]", true},
        {"[1,2}", false}, {"{", false},   {"null", false},         {"{}", true},        {"\t[ ]\t", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Vorn::JsonParser::IsValidJson(c.text), c.valid) << c.text;
}

TEST_F(JsonHelpersTest, ToObjectAndBack)
{
    Sample s = Vorn::JsonParser::ToObject<Sample>(R"({"level":7,"name":"x"})");
    EXPECT_EQ(s.level, 7);
    EXPECT_EQ(s.name, "x");
    EXPECT_EQ(Vorn::JsonParser::ToJson(s), R"({"level":7,"name":"x"})");
    EXPECT_TRUE(Lines().empty());
    // Wrong shape: logged, default.
    Sample bad = Vorn::JsonParser::ToObject<Sample>(R"({"level":"seven"})");
    EXPECT_EQ(bad.level, 0);
    EXPECT_EQ(Lines().size(), 1u);
    // Not JSON at all: default without a log line.
    EXPECT_EQ(Vorn::JsonParser::ToObject<Sample>("broken").level, 0);
    // Still 1: text that does not parse at all adds no line, unlike text of the wrong shape.
    EXPECT_EQ(Lines().size(), 1u);
    // Text that cannot be written (invalid UTF-8) gives "".
    EXPECT_EQ(Vorn::JsonParser::ToJson(std::string("\xff\xfe")), "");
}

// On a shared key the second dictionary wins, so y becomes 3. The two helpers differ when both
// inputs are null: one returns an empty object, the other null.
TEST_F(JsonHelpersTest, MergeDictionaries)
{
    EventData a = {{"x", 1}, {"y", 2}};
    EventData b = {{"y", 3}, {"z", 4}};
    EXPECT_EQ(Vorn::VornSDKUtils::MergeDictionary(nullptr, nullptr), EventData::object());
    EXPECT_EQ(Vorn::VornSDKUtils::MergeDictionary(a, b), (EventData{{"x", 1}, {"y", 3}, {"z", 4}}));
    EXPECT_EQ(Vorn::VornSDKUtils::MergeDictionary(nullptr, b), b);
    EXPECT_TRUE(Vorn::DictionaryUtil::Merge(nullptr, nullptr).is_null());
    EXPECT_EQ(Vorn::DictionaryUtil::Merge(a, nullptr), a);
    EXPECT_EQ(Vorn::DictionaryUtil::Merge(a, b), (EventData{{"x", 1}, {"y", 3}, {"z", 4}}));
}

TEST_F(JsonHelpersTest, TypedReads)
{
    EventData d = {{"name", "ads"}, {"on", true}, {"count", 3}, {"rate", 0.5}};
    EXPECT_EQ(Vorn::VornSDKUtils::GetString(d, "name"), "ads");
    EXPECT_TRUE(Vorn::VornSDKUtils::GetBool(d, "on"));
    EXPECT_EQ(Vorn::VornSDKUtils::GetInt(d, "count"), 3);
    EXPECT_EQ(Vorn::VornSDKUtils::GetDouble(d, "rate"), 0.5);
    // A missing key is an ordinary case: it gives the fallback 9 and leaves the log empty.
    EXPECT_EQ(Vorn::VornSDKUtils::GetInt(d, "missing", 9), 9);
    EXPECT_TRUE(Lines().empty());
    // A value of the wrong type gives the fallback and logs a line, and so does a null dictionary,
    // which makes two lines in all.
    EXPECT_EQ(Vorn::VornSDKUtils::GetInt(d, "name", 5), 5);
    EXPECT_EQ(Vorn::VornSDKUtils::GetInt(nullptr, "name", 6), 6);
    ASSERT_EQ(Lines().size(), 2u);
    EXPECT_EQ(Lines()[0].rfind("$Get property from name failed, Exception:", 0), 0u) << Lines()[0];
    // This reader also falls back on a wrong type: "ads" is no integer, so 4 comes back.
    EXPECT_EQ(Vorn::DictionaryUtil::TryGetValue<int>(d, "name", 4), 4);
    EXPECT_EQ(Vorn::DictionaryUtil::TryGetValue<std::string>(d, "name", ""), "ads");
}
} // namespace
