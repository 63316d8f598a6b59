// The address rules every download and service request goes through.
#include "Engine/Net/UrlRules.h"

#include <gtest/gtest.h>
#include <string>

namespace
{
using Engine::UrlRules;

TEST(UrlRulesTest, LogFormsAndAcceptedAddresses)
{
    // The user info, query and fragment are dropped, since they may carry secrets, while port 8443
    // and the path stay.
    EXPECT_EQ(UrlRules::ForLog("https://user:pw@cdn.example.com:8443/a/b.json?token=x#frag"),
              "https://cdn.example.com:8443/a/b.json");
    // Text that is no address is still cut at the '?', so a token does not reach the log this way
    // either.
    EXPECT_EQ(UrlRules::ForLog("not a url?token=x"), "not a url");
    // A remote address with a line break must not forge a log line.
    EXPECT_EQ(UrlRules::ForLog("https://cdn.example.com/a\r\n[Download] done"),
              "https://cdn.example.com/a\\r\\n[Download] done");
    struct Case
    {
        const char* url;
        bool accepted;
    };
    const Case cases[] = {
        {"https://cdn.example.com/x", true},
        {"HTTPS://cdn.example.com/x", true},
        {"http://127.0.0.1:8080/x", true},
        {"http://localhost/x", true},
        {"http://[::1]:9/x", true},
        {"http://127.1.2.3/x", true},
        {"http://cdn.example.com/x", false},
        {"http://127.0.0.1.evil.com/x", false},
        {"http://user@127.0.0.1@evil/x", false},
        {"file:///etc/passwd", false},
        {"ftp://127.0.0.1/x", false},
        {"/relative/path", false},
    };
    for (const Case& c : cases)
    {
        // A fresh string for each case, so a reason left by one refusal cannot show up in the
        // next.
        std::string reason;
        EXPECT_EQ(UrlRules::CheckServerUrl(c.url, reason), c.accepted) << c.url;
        EXPECT_EQ(reason.empty(), c.accepted) << c.url;
    }
}
} // namespace
