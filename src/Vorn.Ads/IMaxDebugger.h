#pragma once

namespace Vorn::Ads
{
// The optional second interface of an adapter whose mediation service has debugging screens.
class IMaxDebugger
{
public:
    virtual ~IMaxDebugger() = default;

    virtual void ShowMediationDebugger() = 0;
    virtual void ShowCreativeDebugger() = 0;
};
} // namespace Vorn::Ads
