/*
 * Forwards the debugger, ad status and system property calls to one shared set of replaceable
 * hooks; with its hook empty, a show call returns false and AndroidApplySystemProps does nothing.
 */
#include "VornSDK/VornSDK.h"

#include <utility>

namespace Vorn
{
namespace
{
VornSDK::DebuggerHooks& Hooks()
{
    static VornSDK::DebuggerHooks hooks;
    return hooks;
}
} // namespace

void VornSDK::SetDebuggerHooks(DebuggerHooks hooks)
{
    Hooks() = std::move(hooks);
}

bool VornSDK::ShowDebugger()
{
    return Hooks().showDebugger ? Hooks().showDebugger() : false;
}

bool VornSDK::ShowAdStatus()
{
    return Hooks().showAdStatus ? Hooks().showAdStatus() : false;
}

void VornSDK::AndroidApplySystemProps()
{
    if (Hooks().applySystemProps)
        Hooks().applySystemProps();
}
} // namespace Vorn
