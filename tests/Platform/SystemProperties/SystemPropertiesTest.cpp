// The desktop's system properties: a properties file named by the environment, or one variable
// per key; everything that is not a fit value reads as not set.
#include "Platform/SystemProperties/SystemProperties.h"

#include "Support/LogCapture.h"
#include "Support/TempDir.h"

#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <string>

namespace
{
using Platform::SystemProperties;

// With no properties file named, this key is looked up as the variable debug_com_vorn_console, its
// dots turned to underscores.
constexpr const char* kKey = "debug.com.vorn.console";

class SystemPropertiesTest : public ::testing::Test
{
protected:
    // The environment belongs to the whole process, so a name left set here would change what
    // later tests read.
    void TearDown() override
    {
        unsetenv(SystemProperties::FileVariable);
        unsetenv("debug_com_vorn_console");
    }
    // The unnamed stream closes at the end of its statement, so the text is on disk before the
    // variable names it. A second call truncates the same file, and binary mode keeps "\r\n" and
    // NUL bytes as given.
    void UseFile(const std::string& text)
    {
        std::ofstream(dir.Path() / "props", std::ios::binary) << text;
        setenv(SystemProperties::FileVariable, (dir.Path() / "props").c_str(), 1);
    }

    EngineTest::TempDir dir;
    EngineTest::LogCapture log{EngineTest::LogCapture::Echo::Off};
};

TEST_F(SystemPropertiesTest, AFileGivesItsValuesAndAnythingUnfitReadsAsNotSet)
{
    struct Case
    {
        const char* name;
        std::string file;
        std::string value;
        bool logged;
    };
    // A value starts after the first '=', so " = a=b \r" gives "a=b" once trimmed. Junk lines cost
    // a log line but not the good value after them. The binary text needs its explicit length, 27,
    // because a plain literal would end at the NUL. Lengths 256 and 257 sit on either side of the
    // value limit, and the last file passes MaxFileBytes by the 26 bytes that hold the key.
    const Case cases[] = {
        {"a plain line", "debug.com.vorn.console=com.vorn.game\n", "com.vorn.game", false},
        {"spaces, comments and other keys", "# switches\n\n other=1\n debug.com.vorn.console = a=b \r\n",
         "a=b", false},
        {"junk lines are skipped", "junk\n=nokey\ndebug.com.vorn.console=x\n", "x", true},
        {"not set", "debug.com.vorn.debugger=x\n", "", false},
        {"binary", std::string("debug.com.vorn.console=x\n\0\x01", 27), "", true},
        {"a control character", "debug.com.vorn.console=a\x1b[2Jb\n", "", true},
        {"over 256 bytes", "debug.com.vorn.console=" + std::string(257, 'v') + "\n", "", true},
        {"256 bytes", "debug.com.vorn.console=" + std::string(256, 'v') + "\n", std::string(256, 'v'), false},
        {"too big a file", std::string(SystemProperties::MaxFileBytes, '#') + "\ndebug.com.vorn.console=x\n",
         "", true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        UseFile(c.file);
        // The capture keeps lines from earlier cases, so only growth past this count belongs to
        // the current one.
        const size_t before = log.Lines().size();
        EXPECT_EQ(SystemProperties::Get(kKey), c.value);
        EXPECT_EQ(log.Lines().size() > before, c.logged);
    }
}

TEST_F(SystemPropertiesTest, WithoutAFileTheKeysVariableIsRead)
{
    EXPECT_EQ(SystemProperties::Get(kKey), "");
    setenv("debug_com_vorn_console", "com.vorn.game", 1);
    EXPECT_EQ(SystemProperties::Get(kKey), "com.vorn.game");
    // A file named but missing wins over the variable, and reads as not set.
    setenv(SystemProperties::FileVariable, (dir.Path() / "missing").c_str(), 1);
    EXPECT_EQ(SystemProperties::Get(kKey), "");
    EXPECT_TRUE(log.Contains("cannot read"));
}
} // namespace
