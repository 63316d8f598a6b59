#pragma once

#include <functional>
#include <string>
#include <utility>

namespace Vorn
{
// An identifier report kept until its driver's service has started. Two actions are equal when
// their keys are.
class MidWarePropertyDelayedAction
{
public:
    MidWarePropertyDelayedAction(std::string key_, std::string value_,
                                 std::function<void(const std::string&)> report)
        : key(std::move(key_)), value(std::move(value_)), reportAction(std::move(report))
    {
    }

    void Execute() const
    {
        if (reportAction)
            reportAction(value);
    }

    bool operator==(const MidWarePropertyDelayedAction& other) const { return key == other.key; }

    std::string key;
    std::string value;
    std::function<void(const std::string&)> reportAction;
};
} // namespace Vorn
