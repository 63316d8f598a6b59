/*
 * Checks how AB test parameters are recognised in remote configuration values. A table drives the
 * parser alone; the manager tests then run it over values held by the scripted service. The
 * manager collects during Init, so values must be fetched and activated before that call. Results
 * are read from the parameter list and from the captured log.
 */
#include "Vorn.Runtime/RemoteConfig/ABTestManager.h"

#include "Vorn.Runtime/RemoteConfig/RemoteConfigFixture.h"

#include <optional>
#include <string>

namespace
{
using Vorn::ABParamData;

struct ParseCase
{
    std::string value;
    // Without a value the text must yield no parameter, and the group is not compared.
    std::optional<std::string> id;
    std::string group;
};

TEST(ABParamDataTest, ParsesTheFirstVornAbMember)
{
    const std::string longKey = "vorn_ab_" + std::string("abcdefghijklmnopqrstuvwxyz");
    // The id is the member name without "vorn_", cut here to 23 characters: "ab_" and the letters
    // a to t. "vorn_abc" also matches and gives "abc". Document order decides between two matches,
    // so z wins over a, and a match in a value or an array element does not count.
    const ParseCase cases[] = {
        {R"({")" + longKey + R"(":"B"})", "ab_abcdefghijklmnopqrst", "B"},
        {R"({"x":1,"vorn_ab_z":"g1","vorn_ab_a":"g2"})", "ab_z", "g1"},
        {R"({"vorn_ab_n":2})", "ab_n", "2"},
        {R"({"vorn_ab_flag":true})", "ab_flag", "True"},
        {R"({"vorn_abc":"x"})", "abc", "x"},
        {R"({"other":"vorn_ab_x"})", std::nullopt, ""},
        {R"(["vorn_ab_x"])", std::nullopt, ""},
        {"vorn_ab_x is not json", std::nullopt, ""},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.value);
        std::optional<ABParamData> param = ABParamData::Parse(c.value);
        ASSERT_EQ(param.has_value(), c.id.has_value());
        if (!param)
            continue;
        EXPECT_EQ(param->id, *c.id);
        EXPECT_EQ(param->group, c.group);
        // The parameter keeps the whole input text, not just the matched member's value.
        EXPECT_EQ(param->value, c.value);
        EXPECT_LE(param->id.size(), ABParamData::kMaxIdLength);
    }
}

class ABTestManagerTest : public VornTest::RemoteConfigFixture
{
};

TEST_F(ABTestManagerTest, CollectsTheParametersAmongTheRemoteValuesAndSkipsBrokenOnes)
{
    service->SetServerValues({{"exp1", R"({"vorn_ab_test1":"A"})"},
                              {"plain", "hello"},
                              {"broken", "{vorn_ab_ not json"},
                              {"empty", ""}});
    service->Fetch(0, nullptr);
    service->Activate(nullptr);

    Vorn::ABTestManager::Init();

    auto params = Vorn::ABTestManager::Params();
    ASSERT_EQ(params.size(), 1u);
    EXPECT_EQ(params[0].ToString(), "ab_test1 : A");
    // The count covers all four values, though just one yields a parameter and one logs a parse
    // error.
    EXPECT_EQ(log.CountContaining("[AB] --- remoteConfig Counts: 4"), 1u);
    EXPECT_EQ(log.CountContaining("[AB] --- Add AB Param ab_test1 : A"), 1u);
    EXPECT_EQ(log.CountContaining("[AB] --- Parse AB Param Error -> Value: {vorn_ab_ not json"), 1u);
}

TEST_F(ABTestManagerTest, TestConfigLogsWhatAValueParsesTo)
{
    Vorn::ABTestManager::TestConfig(R"({"vorn_ab_t":"G"})");
    EXPECT_EQ(log.CountContaining("ID: <color=#88ff00>ab_t</color>"), 1u);
    EXPECT_EQ(log.CountContaining("Group: <color=#88ff00>G</color>"), 1u);
    // Valid JSON, but an array has no member names to match.
    Vorn::ABTestManager::TestConfig("[]");
    EXPECT_EQ(log.CountContaining("Could not parse config: []"), 1u);
}
} // namespace
