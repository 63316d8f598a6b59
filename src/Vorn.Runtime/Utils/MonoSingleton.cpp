#include "Vorn.Runtime/Utils/MonoSingleton.h"

namespace Vorn::Detail
{
std::string AddComponentFailedText(const std::string& name, bool gameTexts)
{
    return "Failed to add component of " + name + (gameTexts ? "to" : " to") +
           " new gameobject.  Please check your memory constraints.";
}

std::string ShortTypeName(const std::type_info& type)
{
    std::string full = TypeName::Of(type);
    // The class name without its namespaces (template arguments may hold "::" as well).
    size_t end = full.find('<');
    size_t cut = full.rfind("::", end == std::string::npos ? std::string::npos : end);
    return cut == std::string::npos ? full : full.substr(cut + 2);
}
} // namespace Vorn::Detail
