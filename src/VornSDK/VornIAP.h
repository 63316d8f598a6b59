#pragma once

#include "Vorn.Runtime/IAP/IAPServiceBase.h"

#include <string>

namespace Vorn
{
class VornSDKModel;

// The facade's store purchases service: the purchases base with the player's level from the SDK
// model. Main thread.
class VornIAP : public IAPServiceBase<VornIAP>
{
public:
    static VornSDKModel& Model();
    // The purchase record back to a new player's.
    void ClearData();

protected:
    int GetBLevel() override;
    void OnPurchaseOver(bool success, const std::string& productName) override;

private:
    friend class IAPServiceBase<VornIAP>;
    VornIAP() = default;
};
} // namespace Vorn
