/*
 * Declares the receiving end for ad records as a pure interface with a separate operation for each
 * record type it accepts, so passing a record to the wrong operation does not compile. Records
 * arrive as shared pointers to const: an observer may keep one after the call returns, but cannot
 * change it through that pointer.
 */
#pragma once

#include "Vorn.Ads/Events/AdRecords.h"

namespace Vorn::Ads
{
// What a mediation adapter reports about its ads, one operation per record, all on the main
// thread. The ad service implements it.
class IAdEventObserver
{
public:
    // Lets an implementer be destroyed through a pointer to this interface.
    virtual ~IAdEventObserver() = default;

    virtual void OnEventBadsLoad(AdEventPtr<BadsLoadEvent> e) = 0;
    virtual void OnEventBadsLoaded(AdEventPtr<BadsLoadedEvent> e) = 0;
    virtual void OnEventBadsFailed(AdEventPtr<BadsFailedEvent> e) = 0;
    virtual void OnEventBadsImp(AdEventPtr<BadsImpEvent> e) = 0;
    virtual void OnEventBadsHide(AdEventPtr<BadsHideEvent> e) = 0;
    virtual void OnEventBadsClick(AdEventPtr<BadsClickEvent> e) = 0;
    virtual void OnEventBadsPaid(AdEventPtr<BadsPaidEvent> e) = 0;
    virtual void OnEventIadsLoad(AdEventPtr<IadsLoadEvent> e) = 0;
    virtual void OnEventIadsLoaded(AdEventPtr<IadsLoadedEvent> e) = 0;
    virtual void OnEventIadsFailed(AdEventPtr<IadsFailedEvent> e) = 0;
    virtual void OnEventIadsImp(AdEventPtr<IadsImpEvent> e) = 0;
    virtual void OnEventIadsClick(AdEventPtr<IadsClickEvent> e) = 0;
    virtual void OnEventIadsClose(AdEventPtr<IadsCloseEvent> e) = 0;
    virtual void OnEventIadsPaid(AdEventPtr<IadsPaidEvent> e) = 0;
    virtual void OnEventRadsLoad(AdEventPtr<RadsLoadEvent> e) = 0;
    virtual void OnEventRadsLoaded(AdEventPtr<RadsLoadedEvent> e) = 0;
    virtual void OnEventRadsFailed(AdEventPtr<RadsFailedEvent> e) = 0;
    virtual void OnEventRadsImp(AdEventPtr<RadsImpEvent> e) = 0;
    virtual void OnEventRadsClick(AdEventPtr<RadsClickEvent> e) = 0;
    virtual void OnEventRadsClose(AdEventPtr<RadsCloseEvent> e) = 0;
    // Takes the "rads_rewarded" record; "first_rads_rewarded" has no operation of its own here.
    virtual void OnEventRadsRewarded(AdEventPtr<RadsRewardedEvent> e) = 0;
    virtual void OnEventRadsPaid(AdEventPtr<RadsPaidEvent> e) = 0;
};
} // namespace Vorn::Ads
