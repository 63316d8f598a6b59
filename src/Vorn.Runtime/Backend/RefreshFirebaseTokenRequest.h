#pragma once

#include "Vorn.Runtime/Backend/RequestBase.h"

namespace Vorn
{
// Renews the custom token of the cloud platform's sign-in; signed like RefreshTokenRequest.
class RefreshFirebaseTokenRequest : public RequestBase
{
public:
    std::string RequestURL() const override;
    std::optional<Engine::HttpRequest> CreateRequest() override;
    bool RequestSuccessCallBack(const std::string& response) override;

protected:
    bool ResponseCarriesSecrets() const override { return true; }
};
} // namespace Vorn
