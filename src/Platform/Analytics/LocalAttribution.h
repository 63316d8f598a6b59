#pragma once

#include "Platform/Analytics/CallbackWorker.h"
#include "Platform/Analytics/IAttribution.h"
#include "Platform/Analytics/JsonLinesFile.h"

#include <filesystem>
#include <mutex>
#include <string>

namespace Platform
{
// Desktop attribution: reports are lines of "attribution.jsonl"; the device id is a random id
// kept in "attribution_device_id" beside it, so it stays the same across runs. Answers come on a
// worker thread, as they do on a phone. A desktop has no advertising id: that answer is "".
class LocalAttribution : public IAttribution
{
public:
    explicit LocalAttribution(const std::filesystem::path& folder);

    void AddGlobalCallbackParameter(const std::string& key, const std::string& value) override;
    void InitSdk(const AttributionConfig& config) override;
    void GetAdid(TextCallback callback) override;
    void GetGoogleAdId(TextCallback callback) override;
    void GetSdkVersion(TextCallback callback) override;
    void TrackAdRevenue(const AttributionAdRevenue& revenue) override;
    void TrackEvent(const AttributionEvent& event) override;
    void TrackThirdPartySharing(const AttributionThirdPartySharing& sharing) override;

    static constexpr const char* SdkVersion = "5.0.5";

private:
    std::string DeviceId();

    std::filesystem::path _folder;
    JsonLinesFile _file;
    std::mutex _mutex;
    std::string _deviceId;
    bool _started = false;
    // Last member: its thread ends before the rest goes away.
    CallbackWorker _worker;
};
} // namespace Platform
