/*
 * Matches a tool's arguments against the options it has registered and hands each value to that
 * option's reader. The registering calls fill a list of entries and return the object, so they
 * chain; Parse then walks argv once, from left to right, and stops at the first argument it
 * refuses. Results go straight into the caller's variables, which may already be partly filled
 * when Parse ends early.
 */
#include "CommandLine.h"

#include <cstdio>
#include <utility>

namespace Tools
{
CommandLine::CommandLine(std::string tool, std::string usage)
    : _tool(std::move(tool)), _usage(std::move(usage))
{
}

CommandLine& CommandLine::Option(std::string name, Reader read)
{
    _entries.push_back({std::move(name), std::move(read), nullptr});
    return *this;
}

CommandLine& CommandLine::Text(std::string name, std::string& out)
{
    // The reader keeps a reference to out, so the variable must still exist when Parse runs.
    return Option(std::move(name),
                  [&out](const std::string& value, std::string& error)
                  {
                      if (value.empty())
                      {
                          error = "expected a value that is not empty";
                          return false;
                      }
                      out = value;
                      return true;
                  });
}

CommandLine& CommandLine::Flag(std::string name, bool& out)
{
    _entries.push_back({std::move(name), {}, &out});
    return *this;
}

CommandLine& CommandLine::Operands(std::vector<std::string>& out)
{
    _operands = &out;
    return *this;
}

const CommandLine::Entry* CommandLine::Find(const std::string& name) const
{
    // The first match wins: a second entry registered under the same name is never reached.
    for (const Entry& entry : _entries)
        if (entry.name == name)
            return &entry;
    return nullptr;
}

std::optional<int> CommandLine::Parse(int argc, const char* const* argv) const
{
    for (int i = 1; i < argc; ++i)
    {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h")
        {
            std::printf("usage: %s %s\n", _tool.c_str(), _usage.c_str());
            return 0;
        }
        // A lone "-" counts as an operand, not as an option.
        if (arg.rfind("-", 0) != 0 || arg == "-")
        {
            if (!_operands)
                return Refuse("unexpected argument \"" + arg + "\"");
            _operands->push_back(arg);
            continue;
        }
        const Entry* entry = Find(arg);
        if (!entry)
            return Refuse("unknown option " + arg);
        if (entry->flag)
        {
            *entry->flag = true;
            continue;
        }
        if (i + 1 >= argc)
            return Refuse(arg + " needs a value");
        // The next argument is taken as the value whatever it looks like, so a negative number
        // such as "-5" can be given.
        const std::string value = argv[++i];
        std::string error;
        if (!entry->read(value, error))
            return Refuse("bad value \"" + value + "\" for " + arg + ": " + error);
    }
    return std::nullopt;
}

int CommandLine::Refuse(const std::string& why) const
{
    std::fprintf(stderr, "%s: %s (see %s --help)\n", _tool.c_str(), why.c_str(), _tool.c_str());
    return 2;
}
} // namespace Tools
