#include "VornDebugger/GlobalVars.h"

namespace Vorn
{
HubEvent<const std::string&, const std::string&>& GlobalVars::Events::OnUIEvent()
{
    static HubEvent<const std::string&, const std::string&> event("OnUIEvent", "DEBUG");
    return event;
}
} // namespace Vorn
