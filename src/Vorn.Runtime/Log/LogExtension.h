#pragma once

#include "Vorn.Runtime/Log/Log.h"
#include "Vorn.Runtime/Utils/TypeName.h"

#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

namespace Vorn
{
// Logging tagged with the caller's run-time type: LogExtension::LogError(*this, "x {0}", 5) in a
// Vorn::Ads::AdService writes "[Vorn.Ads.AdService]::x 5".
class LogExtension
{
public:
    template <class T> static std::string GetLogTag(const T& obj)
    {
        if constexpr (std::is_pointer_v<T>)
            return obj ? TypeName::Dotted(typeid(*obj)) : TypeName::Dotted(typeid(std::remove_pointer_t<T>));
        else
            return TypeName::Dotted(typeid(obj));
    }

    template <class T, class... A> static void Log(const T& obj, std::string_view format, const A&... args)
    {
        if (Vorn::Log::IsOn(LogLevel::Info))
            Vorn::Log::I(GetLogTag(obj), format, args...);
    }
    template <class T, class... A>
    static void LogWarning(const T& obj, std::string_view format, const A&... args)
    {
        if (Vorn::Log::IsOn(LogLevel::Warning))
            Vorn::Log::W(GetLogTag(obj), format, args...);
    }
    template <class T, class... A>
    static void LogError(const T& obj, std::string_view format, const A&... args)
    {
        if (Vorn::Log::IsOn(LogLevel::Error))
            Vorn::Log::E(GetLogTag(obj), format, args...);
    }
};
} // namespace Vorn
