#pragma once

#include "Vorn.Runtime/Log/Log.h"

#include <exception>
#include <utility>

namespace Vorn
{
// Runs a callback of other code (an empty one is skipped): what it throws is logged, never
// passed on.
template <class F, class... A> void GuardedCall(const F& callback, A&&... args)
{
    if (!callback)
        return;
    try
    {
        callback(std::forward<A>(args)...);
    }
    catch (...)
    {
        Log::Exception(std::current_exception());
    }
}
} // namespace Vorn
