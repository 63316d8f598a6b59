#pragma once

#include "Vorn.Runtime/Backend/RequestBase.h"

namespace Vorn
{
// Sign-in with the device id as the secret: the backend answers the user id and both tokens,
// which go to the identifier store.
class AuthUserRequest : public RequestBase
{
public:
    std::string RequestURL() const override;
    std::optional<Engine::HttpRequest> CreateRequest() override;
    bool RequestSuccessCallBack(const std::string& response) override;

protected:
    bool ResponseCarriesSecrets() const override { return true; }
};
} // namespace Vorn
