#pragma once

#include "Vorn.Runtime/Utils/DateTime.h"

namespace VornFramework
{
// The calendar day of the latest launch (local midnight), stored as "yyyyMMddTHHmmss" under
// "_loginTime" without a flush.
class LocalData
{
public:
    static constexpr const char* KeyLoginTime = "_loginTime";

    // True once a launch finds a local day other than the stored one.
    static inline bool IsNewDayLogin = false;

    // Reads the stored day (none, or text that does not parse, counts as 1 January of year 1)
    // and, on a new local day, stores today.
    void InitLoginTime();

    const Vorn::DateTime& LoginTime() const { return _loginTime; }
    void SetLoginTime(const Vorn::DateTime& value);

private:
    Vorn::DateTime _loginTime;
};
} // namespace VornFramework
