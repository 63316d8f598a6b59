#pragma once

#include <charconv>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace Tools
{
// A tool's command line. --help (or -h) prints the usage on stdout and ends the tool with 0; an
// unknown option, a missing value or a bad one is refused in one line on stderr
// ("<tool>: <why> (see <tool> --help)") and ends it with 2.
class CommandLine
{
public:
    // Reads an option's value; false with the reason ("expected ...") when the value is refused.
    using Reader = std::function<bool(const std::string& value, std::string& error)>;

    // usage: the text after "usage: <tool> ", then any lines that explain it.
    CommandLine(std::string tool, std::string usage);

    // An option with a value; it may be given more than once.
    CommandLine& Option(std::string name, Reader read);
    CommandLine& Text(std::string name, std::string& out);
    CommandLine& Flag(std::string name, bool& out);
    template <class T>
    CommandLine& Number(std::string name, T& out, T min, T max = std::numeric_limits<T>::max());
    // The arguments that are not options, in order; without it such arguments are refused.
    CommandLine& Operands(std::vector<std::string>& out);

    // nullopt to go on; otherwise the code the tool ends with.
    std::optional<int> Parse(int argc, const char* const* argv) const;
    // One line on stderr; returns 2.
    int Refuse(const std::string& why) const;
    const std::string& Tool() const { return _tool; }

private:
    struct Entry
    {
        std::string name;
        Reader read; // empty for a flag
        bool* flag = nullptr;
    };
    const Entry* Find(const std::string& name) const;

    std::string _tool;
    std::string _usage;
    std::vector<Entry> _entries;
    std::vector<std::string>* _operands = nullptr;
};

template <class T> CommandLine& CommandLine::Number(std::string name, T& out, T min, T max)
{
    return Option(
        std::move(name),
        [&out, min, max](const std::string& value, std::string& error)
        {
            T number{};
            auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), number);
            if (ec != std::errc() || end != value.data() + value.size() || number < min || number > max)
            {
                error = "expected a whole number from " + std::to_string(min) +
                        (max == std::numeric_limits<T>::max() ? " up" : " to " + std::to_string(max));
                return false;
            }
            out = number;
            return true;
        });
}
} // namespace Tools
