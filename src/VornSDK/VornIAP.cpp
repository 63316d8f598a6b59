/*
 * Takes the player's level from the SDK model and clears the purchase record, if there is a
 * purchase model.
 */
#include "VornSDK/VornIAP.h"

#include "VornSDK/VornSDKModel.h"

namespace Vorn
{
VornSDKModel& VornIAP::Model()
{
    return VornSDKModel::Instance();
}

void VornIAP::ClearData()
{
    if (IAPModel* model = PurchaseModel())
        model->ClearData();
}

int VornIAP::GetBLevel()
{
    return Model().BLevel();
}

void VornIAP::OnPurchaseOver(bool, const std::string&) {}
} // namespace Vorn
