#pragma once

namespace Platform
{
class LogConsole;
}

namespace Vorn::Debug
{
// Draws a log console's window in the GUI pass: its search field, the kept lines that match it
// and, when commandLine is set, the command line. The window's close box hides the console.
void PaintLogConsoleWindow(Platform::LogConsole& console, const char* title, bool commandLine);
} // namespace Vorn::Debug
