#pragma once

#include "Vorn.Runtime/Backend/RequestBase.h"

namespace Vorn
{
// Renews the backend access token; an empty POST signed by the user id and the current token.
class RefreshTokenRequest : public RequestBase
{
public:
    std::string RequestURL() const override;
    std::optional<Engine::HttpRequest> CreateRequest() override;
    bool RequestSuccessCallBack(const std::string& response) override;

protected:
    bool ResponseCarriesSecrets() const override { return true; }
};
} // namespace Vorn
