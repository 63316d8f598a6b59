/*
 * Turns a transaction method into its log text. The switch has no default case, so a value cast in
 * from outside the enum drops past it and comes back as its decimal number: 42 gives "42".
 */
#include "GameServices/TransactionMethod.h"

namespace VornFramework
{
std::string ToString(TransactionMethod method)
{
    switch (method)
    {
    case TransactionMethod::Cheat:
        return "Cheat";
    case TransactionMethod::Default:
        return "Default";
    case TransactionMethod::IAP:
        return "IAP";
    case TransactionMethod::Ads:
        return "Ads";
    case TransactionMethod::Level:
        return "Level";
    case TransactionMethod::IGC:
        return "IGC";
    case TransactionMethod::IGB:
        return "IGB";
    case TransactionMethod::FirstOpen:
        return "FirstOpen";
    case TransactionMethod::Prop:
        return "Prop";
    case TransactionMethod::Boost:
        return "Boost";
    }
    return std::to_string(static_cast<int32_t>(method));
}
} // namespace VornFramework
