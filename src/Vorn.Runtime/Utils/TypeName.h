#pragma once

#include <string>
#include <typeinfo>

namespace Vorn
{
// Readable, namespace-qualified names of run-time types, for log tags and diagnostics.
class TypeName
{
public:
    // "Vorn::Ads::AdService" for an object of that type.
    static std::string Of(const std::type_info& type);
    // The same with the namespaces joined by dots: "Vorn.Ads.AdService".
    static std::string Dotted(const std::type_info& type);
};
} // namespace Vorn
