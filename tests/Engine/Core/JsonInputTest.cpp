/*
 * Feeds JSON text to the plain and the ordered parser and checks that both accept or refuse it
 * alike, with nesting depth as the main ground for refusal. The helpers build text of an exact
 * depth, which a table of cases places at, one past and far beyond the limit. Refusal shows as a
 * discarded value, and the reason goes either to the log or to the caller's error string.
 */
#include "Engine/Core/JsonInput.h"

#include "Support/LogCapture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace
{
std::string Nested(int depth, char open, char close, std::string_view inner = "1")
{
    return std::string(static_cast<size_t>(depth), open) + std::string(inner) +
           std::string(static_cast<size_t>(depth), close);
}

// Opens depth objects around a single 1, so a depth of 2 gives {"a":{"a":1}}. It adds no
// whitespace, which lets the dump of an accepted case be compared with the input.
std::string NestedObjects(int depth)
{
    std::string text;
    for (int i = 0; i < depth; ++i)
        text += "{\"a\":";
    return text + "1" + std::string(static_cast<size_t>(depth), '}');
}

TEST(JsonInputTest, RefusesDocumentsNestedPastTheLimit)
{
    struct Case
    {
        const char* name;
        std::string text;
        bool accepted;
        bool depthLogged;
    };
    const Case cases[] = {
        {"arrays at the limit", Nested(Engine::MaxJsonInputDepth, '[', ']'), true, false},
        {"objects at the limit", NestedObjects(Engine::MaxJsonInputDepth), true, false},
        {"arrays one past", Nested(Engine::MaxJsonInputDepth + 1, '[', ']'), false, true},
        {"objects one past", NestedObjects(Engine::MaxJsonInputDepth + 1), false, true},
        // Deep enough to overflow the stack of any recursive dump or copy.
        {"65,000 arrays", Nested(65000, '[', ']'), false, true},
        {"deep value after a sane one", "{\"ok\":1,\"deep\":" + Nested(200, '[', ']') + "}", false, true},
        {"not JSON", "{\"a\":", false, false},
        {"empty", "", false, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EngineTest::LogCapture log;
        const nlohmann::json plain = Engine::ParseJsonInput(c.text, "remote values");
        const nlohmann::ordered_json ordered = Engine::ParseOrderedJsonInput(c.text, "remote values");
        EXPECT_EQ(!plain.is_discarded(), c.accepted);
        EXPECT_EQ(!ordered.is_discarded(), c.accepted);
        // The plain and the ordered parse log one line apiece, hence 2.
        EXPECT_EQ(log.CountContaining("[Json] remote values refused: nested deeper than 64 levels"),
                  c.depthLogged ? 2u : 0u);
        if (c.accepted)
        {
            EXPECT_EQ(plain.dump(), c.text);
        }
        // A caller that takes the reason reports it itself.
        std::string error;
        EXPECT_EQ(Engine::ParseJsonInput(c.text, "remote values", &error).is_discarded(), !c.accepted);
        EXPECT_EQ(error.empty(), c.accepted);
        if (c.depthLogged)
        {
            EXPECT_EQ(error, "nested deeper than 64 levels");
        }
        // Still 2 after the third parse, since passing an error string keeps the reason out of the
        // log. Text that is merely malformed logs no problem, though its error string is filled.
        EXPECT_EQ(log.Problems().size(), c.depthLogged ? 2u : 0u);
    }
}

TEST(JsonInputTest, OrderedFormKeepsKeyOrder)
{
    const auto json = Engine::ParseOrderedJsonInput(R"({"b":1,"a":[2,{"c":3}]})", "test");
    EXPECT_EQ(json.dump(), R"({"b":1,"a":[2,{"c":3}]})");
}
} // namespace
