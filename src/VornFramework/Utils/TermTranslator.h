#pragma once

#include <functional>
#include <string>

namespace VornFramework
{
// The localisation layer's term lookup, handed in when it chooses the game language; until then
// (and after a null one) a term is shown as its key. Any thread.
class TermTranslator
{
public:
    using Lookup = std::function<std::string(const std::string& termKey)>;

    static void Set(Lookup lookup);
    static std::string Translate(const std::string& termKey);
};
} // namespace VornFramework
