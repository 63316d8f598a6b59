#pragma once

#include <string>
#include <string_view>

namespace Engine
{
// Text made safe for one line of a log: line breaks become \n and \r, other control characters
// (but the tab) \xNN, so outside text (a server's answer, a remote value, an address) cannot
// start a forged line or drive the terminal.
std::string EscapeForLog(std::string_view text);
} // namespace Engine
