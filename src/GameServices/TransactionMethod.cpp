#include "GameServices/TransactionMethod.h"

namespace VornFramework
{
const char* ToString(TransactionMethod method)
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
    return "Unknown";
}
} // namespace VornFramework
