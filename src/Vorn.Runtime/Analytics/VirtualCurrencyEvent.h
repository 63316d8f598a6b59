/*
 * Gives currency events a typed view beside their data map, so that a delivery driver can ask for
 * the amount, item or category without reading JSON. The earn event offers the amount alone
 * through IFBEvent, while the spend event also answers as IFBSpentCreditsEvent. Both take their
 * state from the shared base.
 */
#pragma once

#include "Vorn.Runtime/Analytics/TrackingCapabilities.h"
#include "Vorn.Runtime/Analytics/TrackingEvent.h"

#include <string>

namespace Vorn
{
// What the earn and spend events share: the currency data in its fixed order and the routing to
// cloud analytics, the social-network kit and the own agent.
class VirtualCurrencyEvent : public TrackingEvent, public virtual IFBEvent
{
public:
    // A float holds whole numbers exactly up to 16777216; an amount of 16777217 comes back as
    // 16777216. The data map keeps the int.
    float Value() const override { return static_cast<float>(_value); }
    const std::string& CurrencyName() const { return _currencyName; }
    const std::string& Category() const { return _category; }
    const std::string& ItemName() const { return _itemName; }

    // "{name} --- currencyName:{1}  value:{2}  category:{3}  itemName:{4}"
    std::string ToString() const override;

protected:
    // Protected, so that a plain currency event can't be built directly; a derived class supplies
    // the event name.
    VirtualCurrencyEvent(std::string eventName, std::string currencyName, int value, int balance,
                         std::string category, std::string itemName, const std::string& levelName,
                         const std::string& scene, const EventData& extra);

private:
    std::string _currencyName;
    int _value;
    std::string _category;
    std::string _itemName;
};

class EarnVirtualCurrencyEvent : public VirtualCurrencyEvent
{
public:
    EarnVirtualCurrencyEvent(std::string currencyName, int value, int balance, std::string category,
                             std::string itemName, const std::string& levelName, const std::string& scene,
                             const EventData& extra = EventData());
};

class SpendVirtualCurrencyEvent : public VirtualCurrencyEvent, public IFBSpentCreditsEvent
{
public:
    SpendVirtualCurrencyEvent(std::string currencyName, int value, int balance, std::string category,
                              std::string itemName, const std::string& levelName, const std::string& scene,
                              const EventData& extra = EventData());

    // IFBEvent is a virtual base, so the object holds it once, and a call through either parent
    // interface returns the same amount.
    float Value() const override { return VirtualCurrencyEvent::Value(); }
    std::string ContentID() const override { return ItemName(); }
    std::string ContentType() const override { return Category(); }
};
} // namespace Vorn
