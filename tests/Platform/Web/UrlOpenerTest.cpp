// Which links the desktop opener hands over.
#include "Engine/Debug.h"
#include "Platform/Web/DesktopUrlOpener.h"

#include <gtest/gtest.h>

namespace
{
TEST(UrlOpenerTest, OnlyHttpsLoopbackHttpAndMailtoAreOpened)
{
    // The echo switch is global, so the last line of the test turns it back on; the checks between
    // are EXPECTs, which let the test run on to it.
    Engine::Debug::SetEchoToStderr(false);
    struct Case
    {
        const char* url;
        bool opened;
    };
    // Schemes match in any letter case, plain http passes only for the loopback address, and
    // "mailto:" needs something after it. A space or line break refuses even an https link.
    const Case cases[] = {
        {"https://example.com/terms", true},
        {"HTTPS://example.com", true},
        {"http://127.0.0.1:8080/page", true},
        {"mailto:help@example.com?subject=x", true},
        {"MAILTO:help@example.com", true},
        {"http://example.com/terms", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"mailto:", false},
        {"--help", false},
        {"https://example.com/\n--x", false},
        {"https://a b", false},
        {"", false},
    };
    Platform::RecordingUrlOpener opener;
    size_t expected = 0;
    for (const Case& c : cases)
    {
        EXPECT_EQ(opener.OpenURL(c.url), c.opened) << c.url;
        // Ends at 5 for this table, so a refused link that was recorded all the same would show in
        // the count.
        expected += c.opened ? 1 : 0;
    }
    EXPECT_EQ(opener.Opened().size(), expected);
    Engine::Debug::SetEchoToStderr(true);
}
} // namespace
