/*
 * Makes type_info names readable: Of demangles them through the C++ ABI library, and Dotted
 * rewrites its result.
 */
#include "Vorn.Runtime/Utils/TypeName.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace Vorn
{
std::string TypeName::Of(const std::type_info& type)
{
    int status = 0;
    // __cxa_demangle returns a malloc'ed buffer, so it must be released with free, not delete.
    std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    if (status == 0 && demangled)
        return demangled.get();
    return type.name();
}

std::string TypeName::Dotted(const std::type_info& type)
{
    std::string name = Of(type);
    std::string dotted;
    dotted.reserve(name.size());
    for (size_t i = 0; i < name.size(); ++i)
    {
        // Only a pair of colons becomes a dot; the extra ++i skips the second one.
        if (name[i] == ':' && i + 1 < name.size() && name[i + 1] == ':')
        {
            dotted += '.';
            ++i;
        }
        else
        {
            dotted += name[i];
        }
    }
    return dotted;
}
} // namespace Vorn
