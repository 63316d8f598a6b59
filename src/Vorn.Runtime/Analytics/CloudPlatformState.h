#pragma once

namespace Vorn
{
// What analytics and crash reporting need to know of the cloud platform's start: whether its
// dependency check found it available, and whether it is ready (available and started). The
// cloud platform start-up writes it; until then both read false, and every call that needs the
// platform is skipped.
class CloudPlatformState
{
public:
    static bool IsFirebaseInitialized();
    static bool IsReady();
    static void SetFirebaseInitialized(bool available);
    static void SetReady(bool ready);
};
} // namespace Vorn
