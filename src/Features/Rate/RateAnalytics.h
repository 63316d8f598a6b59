/*
 * Pairs each event name with the static call that sends it, without state.
 */
#pragma once

#include <cstdint>

// The rating prompt's analytics events.
struct RateAnalytics
{
    static constexpr const char* EventRateImp = "rate_imp";
    static constexpr const char* EventRateNow = "rate_now";

    static void RateImp();
    static void RateNow(int32_t rateScore);
};
