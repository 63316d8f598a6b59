#pragma once

#include "Platform/Analytics/CallRecorder.h"
#include "Platform/Analytics/CallbackWorker.h"
#include "Platform/Analytics/EAnswerMode.h"
#include "Platform/Analytics/IAttribution.h"

#include <functional>
#include <vector>

namespace Platform
{
// Test double of the attribution service: records every call and answers the Get* requests as
// its answer mode says (the held ones go out at ReleaseAnswers).
class RecordingAttribution : public IAttribution
{
public:
    explicit RecordingAttribution(CallRecorderPtr recorder = std::make_shared<CallRecorder>())
        : _recorder(std::move(recorder))
    {
    }

    void AddGlobalCallbackParameter(const std::string& key, const std::string& value) override;
    void InitSdk(const AttributionConfig& config) override;
    void GetAdid(TextCallback callback) override;
    void GetGoogleAdId(TextCallback callback) override;
    void GetSdkVersion(TextCallback callback) override;
    void TrackAdRevenue(const AttributionAdRevenue& revenue) override;
    void TrackEvent(const AttributionEvent& event) override;
    void TrackThirdPartySharing(const AttributionThirdPartySharing& sharing) override;

    void SetAnswerMode(EAnswerMode mode);
    void SetAdid(std::string adid);
    void SetGoogleAdId(std::string id);
    // Sends every held answer, in request order, on the calling thread.
    void ReleaseAnswers();
    std::size_t HeldCount() const;

    CallRecorder& Recorder() { return *_recorder; }
    const AttributionConfig& LastConfig() const { return _config; }

private:
    void Answer(TextCallback callback, std::function<std::string()> value);

    CallRecorderPtr _recorder;
    mutable std::mutex _mutex;
    EAnswerMode _mode = EAnswerMode::Immediate;
    std::string _adid = "test-adid";
    std::string _googleAdId;
    AttributionConfig _config;
    std::vector<std::function<void()>> _held;
    // Last member: its thread ends before the rest goes away.
    CallbackWorker _worker;
};
} // namespace Platform
