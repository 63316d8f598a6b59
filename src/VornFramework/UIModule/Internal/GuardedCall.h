#pragma once

// Internal to the view framework, the widgets and the sound manager.

#include "Engine/Debug.h"

#include <exception>
#include <string>
#include <string_view>

namespace VornFramework::Detail
{
// Runs f; what it throws is logged as "<what> threw: <message>", never passed on, so a faulty
// view hook or callback cannot stop a show, a close or a frame.
template <typename F> void GuardedCall(std::string_view what, F&& f)
{
    try
    {
        f();
    }
    catch (const std::exception& e)
    {
        Engine::Debug::LogException(std::string(what) + " threw: " + e.what());
    }
    catch (...)
    {
        Engine::Debug::LogException(std::string(what) + " threw an unknown exception");
    }
}
} // namespace VornFramework::Detail
