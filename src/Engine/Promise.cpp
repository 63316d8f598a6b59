/*
 * Writes the text of an exception caught in a promise continuation to the log.
 */
#include "Engine/Promise.h"

#include "Engine/Debug.h"

#include <fmt/core.h>

namespace Engine::Internal
{
void LogPromiseCallbackFailure(std::string_view what)
{
    Debug::LogException(fmt::format("[Promise] continuation threw: {}", what));
}
} // namespace Engine::Internal
