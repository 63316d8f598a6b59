/*
 * Names the concrete ad records by pairing a base shape with a fixed event name, so that two
 * records of one shape, such as a banner impression and a banner click, are still different types.
 * One template passes its arguments straight through, another reorders them for the full-screen
 * paid records, and the banner hide record is a class of its own that carries two counters. A
 * record is filled while it is built and then handed on through AdEventPtr, whose const element
 * type keeps receivers from changing it.
 */
#pragma once

#include "Vorn.Ads/Events/AdImpressionEvent.h"
#include "Vorn.Ads/Events/AdRecordBases.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

namespace Vorn::Ads
{
// A base shape with a fixed event name; the constructor takes the base's inputs without the name.
template <class Base, const char* Name> class AdRecord final : public Base
{
public:
    // Lets code read the event name from the type alone, without building a record.
    static constexpr const char* kEventName = Name;

    // The base constructors are protected, and this public one opens them to std::make_shared.
    // Arguments are checked against the base when a record is built, but two neighbouring strings
    // in the wrong order still compile, so follow the base's parameter order.
    template <class... A> explicit AdRecord(A&&... args) : Base(Name, std::forward<A>(args)...) {}
};

namespace RecordName
{
// The record templates take these arrays as arguments, which needs objects with linkage: a string
// literal in their place would not compile. The text becomes the record's event name, so editing
// it changes the event that is reported.
inline constexpr char BadsLoad[] = "bads_load";
inline constexpr char BadsLoaded[] = "bads_loaded";
inline constexpr char BadsFailed[] = "bads_failed";
inline constexpr char BadsImp[] = "bads_imp";
inline constexpr char BadsClick[] = "bads_clk";
inline constexpr char BadsPaid[] = "bads_paid";
inline constexpr char BadsHide[] = "bads_hide";
inline constexpr char IadsLoad[] = "iads_load";
inline constexpr char IadsLoaded[] = "iads_loaded";
inline constexpr char IadsFailed[] = "iads_failed";
inline constexpr char IadsImp[] = "iads_imp";
inline constexpr char IadsClick[] = "iads_clk";
inline constexpr char IadsClose[] = "iads_close";
inline constexpr char IadsPaid[] = "iads_paid";
inline constexpr char RadsLoad[] = "rads_load";
inline constexpr char RadsLoaded[] = "rads_loaded";
inline constexpr char RadsFailed[] = "rads_failed";
inline constexpr char RadsImp[] = "rads_imp";
inline constexpr char RadsClick[] = "rads_clk";
inline constexpr char RadsClose[] = "rads_close";
inline constexpr char RadsRewarded[] = "rads_rewarded";
// Departs from its neighbours' pattern: the text starts with "first_", not "rads_".
inline constexpr char RadsFirstRewarded[] = "first_rads_rewarded";
inline constexpr char RadsPaid[] = "rads_paid";
} // namespace RecordName

// Banner. Paid: (unit id, currency, value, ad source, ad placement, creative id, ad format,
// placement, ad platform).
using BadsLoadEvent = AdRecord<AbstractAdCommonEvent, RecordName::BadsLoad>;
using BadsLoadedEvent = AdRecord<AbstractAdLoadedEvent, RecordName::BadsLoaded>;
using BadsFailedEvent = AdRecord<AbstractAdFailedEvent, RecordName::BadsFailed>;
using BadsImpEvent = AdRecord<AbstractAdCommonEvent, RecordName::BadsImp>;
using BadsClickEvent = AdRecord<AbstractAdCommonEvent, RecordName::BadsClick>;
using BadsPaidEvent = AdRecord<AbstractAdPaidEvent, RecordName::BadsPaid>;

// The banner's loads and failures between a show and this hide.
class BadsHideEvent final : public AdTrackingEvent
{
public:
    static constexpr const char* kEventName = RecordName::BadsHide;

    BadsHideEvent(int32_t loadedTimes, int32_t failedTimes);

    int32_t loadedTimes = 0;
    int32_t failedTimes = 0;
};

// The full-screen paid records take the ad format right after the ad source: (unit id, currency,
// value, ad source, ad format, ad placement, creative id, placement, ad platform).
template <const char* Name> class FullScreenPaidEvent final : public AbstractAdPaidEvent
{
public:
    static constexpr const char* kEventName = Name;

    // With ad source "net", format "INTER", ad placement "np" and creative id "cr", the base
    // receives "net", "np", "cr", "INTER". Passing the base's own order here would compile and
    // store the ad placement as the ad format.
    FullScreenPaidEvent(std::string unitId, std::string currency, double value, std::string adSource,
                        std::string adFormat, std::string adPlacement, std::string creativeId,
                        std::string placement, std::string adPlatform)
        : AbstractAdPaidEvent(Name, std::move(unitId), std::move(currency), value, std::move(adSource),
                              std::move(adPlacement), std::move(creativeId), std::move(adFormat),
                              std::move(placement), std::move(adPlatform))
    {
    }
};

// Interstitial.
using IadsLoadEvent = AdRecord<AbstractAdCommonEvent, RecordName::IadsLoad>;
using IadsLoadedEvent = AdRecord<AbstractAdLoadedEvent, RecordName::IadsLoaded>;
using IadsFailedEvent = AdRecord<AbstractAdFailedEvent, RecordName::IadsFailed>;
using IadsImpEvent = AdRecord<AbstractAdImpEvent, RecordName::IadsImp>;
using IadsClickEvent = AdRecord<AbstractAdDetailEvent, RecordName::IadsClick>;
using IadsCloseEvent = AdRecord<AbstractAdCloseEvent, RecordName::IadsClose>;
using IadsPaidEvent = FullScreenPaidEvent<RecordName::IadsPaid>;

// Rewarded.
using RadsLoadEvent = AdRecord<AbstractAdCommonEvent, RecordName::RadsLoad>;
using RadsLoadedEvent = AdRecord<AbstractAdLoadedEvent, RecordName::RadsLoaded>;
using RadsFailedEvent = AdRecord<AbstractAdFailedEvent, RecordName::RadsFailed>;
using RadsImpEvent = AdRecord<AbstractAdImpEvent, RecordName::RadsImp>;
using RadsClickEvent = AdRecord<AbstractAdDetailEvent, RecordName::RadsClick>;
using RadsCloseEvent = AdRecord<AbstractAdCloseEvent, RecordName::RadsClose>;
using RadsRewardedEvent = AdRecord<AbstractAdDetailEvent, RecordName::RadsRewarded>;
using RadsFirstRewardedEvent = AdRecord<AbstractAdCommonEvent, RecordName::RadsFirstRewarded>;
using RadsPaidEvent = FullScreenPaidEvent<RecordName::RadsPaid>;

// Records are handed on shared and read-only.
template <class T> using AdEventPtr = std::shared_ptr<const T>;
} // namespace Vorn::Ads
