#pragma once

#include "Vorn.Runtime/Utils/MonoSingleton.h"

namespace VornFramework
{
using EMonoSingletonType = Vorn::EMonoSingletonType;
using MonoSingletonAttribute = Vorn::MonoSingletonAttribute;

// The game's engine-component singleton base: the SDK's rules with the game's own texts.
template <class T> using MonoSingleton = Vorn::MonoSingletonBase<T, true>;
} // namespace VornFramework
