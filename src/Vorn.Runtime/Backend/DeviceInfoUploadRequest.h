#pragma once

#include "Vorn.Runtime/Backend/RequestBase.h"

namespace Vorn
{
// Sends the device record (push token, ids, device facts, push permission) to the backend.
class DeviceInfoUploadRequest : public RequestBase
{
public:
    explicit DeviceInfoUploadRequest(bool pushEnabled);

    std::string RequestURL() const override;
    std::optional<Engine::HttpRequest> CreateRequest() override;
    bool RequestSuccessCallBack(const std::string& response) override;

private:
    bool _pushEnabled;
    std::string _body;
};
} // namespace Vorn
