#pragma once

#include "Vorn.Runtime/Utils/Singleton.h"

namespace VornFramework
{
// The game's plain singleton base: the same rules as the SDK's (create, then Init once,
// thread-safe), shared so the two can never drift apart.
template <class T> using Singleton = Vorn::Singleton<T>;
} // namespace VornFramework
