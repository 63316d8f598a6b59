#pragma once

#include "Vorn.Runtime/Analytics/AbstractEventDriver.h"

namespace Vorn
{
// A driver whose service takes events only: user properties and identifiers go nowhere unless a
// subclass takes some of them.
class EventsOnlyDriver : public AbstractEventDriver
{
public:
    using AbstractEventDriver::AbstractEventDriver;

protected:
    void SetUserProperty(const std::string&, const std::string&) override {}
    void ReportUid(const std::string&) override {}
    void ReportDeviceId(const std::string&) override {}
    void ReportAdjustId(const std::string&) override {}
    void ReportGoogleAdId(const std::string&) override {}
    void ReportAndroidId(const std::string&) override {}
    void ReportIDFV(const std::string&) override {}
    void ReportIDFA(const std::string&) override {}
};
} // namespace Vorn
