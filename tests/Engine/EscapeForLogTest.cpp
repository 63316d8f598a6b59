/*
 * Checks by table which characters are escaped before text reaches a log line.
 */
#include "Engine/EscapeForLog.h"

#include <gtest/gtest.h>

namespace
{
TEST(EscapeForLogTest, ControlCharactersCannotBreakTheLine)
{
    struct Case
    {
        std::string text;
        std::string logged;
    };
    // Line breaks and other control characters become visible escapes, while tabs, backslashes and
    // UTF-8 text pass unchanged.
    const Case cases[] = {
        {"plain text, 中文 ✓", "plain text, 中文 ✓"},
        {"a\r\n[Game] forged line", "a\\r\\n[Game] forged line"},
        {"tab\tstays", "tab\tstays"},
        {std::string("nul\0bell\x07", 9), "nul\\x00bell\\x07"},
        {"\x1b[31mred\x7f", "\\x1b[31mred\\x7f"},
        {"back\\slash", "back\\slash"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Engine::EscapeForLog(c.text), c.logged) << c.logged;
}
} // namespace
