#include "Platform/Analytics/RecordingSocialKit.h"

namespace Platform
{
namespace
{
using Json = nlohmann::ordered_json;
} // namespace

void RecordingSocialKit::Init(std::function<void()> onInitialized, std::function<void(bool)>)
{
    _recorder->Record("social", "Init");
    const EAnswerMode mode = _mode;
    if (mode == EAnswerMode::Never)
        return;
    if (mode == EAnswerMode::Held || mode == EAnswerMode::Worker)
    {
        std::lock_guard lock(_mutex);
        _onInitialized = std::move(onInitialized);
        if (mode == EAnswerMode::Held)
            return;
    }
    if (mode == EAnswerMode::Worker)
    {
        _worker.Post([this] { CompleteInit(); });
        return;
    }
    _initialized = true;
    if (onInitialized)
        onInitialized();
}

void RecordingSocialKit::CompleteInit()
{
    std::function<void()> callback;
    {
        std::lock_guard lock(_mutex);
        callback = std::move(_onInitialized);
        _onInitialized = nullptr;
    }
    _initialized = true;
    if (callback)
        callback();
}

void RecordingSocialKit::LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                                     const Json* parameters)
{
    Json args{{"name", name}};
    if (valueToSum)
        args["valueToSum"] = *valueToSum;
    args["params"] = parameters ? *parameters : Json();
    _recorder->Record("social", "LogAppEvent", std::move(args));
}

void RecordingSocialKit::LogPurchase(float value, const std::string& currency, const Json* parameters)
{
    _recorder->Record(
        "social", "LogPurchase",
        Json{{"value", value}, {"currency", currency}, {"params", parameters ? *parameters : Json()}});
}
} // namespace Platform
