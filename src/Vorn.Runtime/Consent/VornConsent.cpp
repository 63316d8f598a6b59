/*
 * Takes a consent request from the question to the status code. StartConsent fills the shared
 * Flow, subscribes to the message host and asks the agent; OnSDKCallback later picks out the
 * "gdpr" message, ends the subscription, has GoogleDMAHelper work on the purposes and gives the
 * status to the stored handler. There is one Flow, so a new start replaces the handler and
 * subscription of a request still waiting.
 */
#include "Vorn.Runtime/Consent/VornConsent.h"

#include "Engine/SecretText.h"
#include "Vorn.Runtime/Analytics/CrashlyticsAgent.h"
#include "Vorn.Runtime/Backend/BackendJson.h"
#include "Vorn.Runtime/Consent/ConsentAgentAndroid.h"
#include "Vorn.Runtime/Consent/GoogleDMAHelper.h"
#include "Vorn.Runtime/Log/Log.h"
#include "Vorn.Runtime/Utils/GuardedCall.h"
#include "Vorn.Runtime/Utils/VornSDKCallback.h"

#include <charconv>
#include <climits>
#include <exception>
#include <nlohmann/json.hpp>

namespace Vorn
{
namespace
{
struct Flow
{
    std::function<void(int)> handler;
    std::unique_ptr<IConsentAgent> agent;
    std::string mapRule;
    bool countryCheck = false;
    // Zero means not subscribed; Unsubscribe relies on this, so calling it twice in a row does
    // nothing the second time.
    int subscription = 0;
};

Flow& State()
{
    static Flow flow;
    return flow;
}

IConsentAgent& Agent()
{
    Flow& flow = State();
    // The agent is made and initialised on first use. One given through SetAgent is used as it is,
    // without a call to Init from here.
    if (!flow.agent)
    {
        flow.agent = std::make_unique<ConsentAgentAndroid>();
        flow.agent->Init(VornSDKCallback::ObjectName, VornSDKCallback::MethodName);
    }
    return *flow.agent;
}

void Unsubscribe()
{
    Flow& flow = State();
    if (flow.subscription != 0)
        if (VornSDKCallback* host = VornSDKCallback::Instance())
            host->RemoveCallback(flow.subscription);
    flow.subscription = 0;
}

// Accepts the status as an integer or as text, so 3 and "3" both give 3, while "3x", a fraction or
// a missing entry gives UNKNOWN.
int ReadStatus(const nlohmann::json& data)
{
    auto it = data.find("status");
    if (it == data.end())
        return VornConsent::UNKNOWN;
    if (it->is_number_integer())
    {
        auto value = it->get<int64_t>();
        // Checked at 64 bits before narrowing: 4294967299 would otherwise be cut to 3 and pass for
        // OBTAINED.
        return value < INT32_MIN || value > INT32_MAX ? VornConsent::UNKNOWN : static_cast<int>(value);
    }
    if (it->is_string())
    {
        std::string text = it->get<std::string>();
        int value = 0;
        auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (error == std::errc() && end == text.data() + text.size())
            return value;
    }
    return VornConsent::UNKNOWN;
}

void Finish(int status)
{
    // The handler is taken out of the shared state before it runs, so it can call StartConsent
    // itself without its new handler being cleared afterwards.
    auto handler = std::move(State().handler);
    State().handler = nullptr;
    GuardedCall(handler, status);
}
} // namespace

void VornConsent::StartConsent(std::function<void(int)> onComplete, const std::string& deviceId,
                               int debugGeography, const std::string& dmaMapRule, bool enableCountryCheck)
{
    Log::I(
        "",
        "{0} --- VornConsent::StartConsent [{1}] - deviceId:[{2}]  debugGeography:[{3}]  dmaMapRule:[{4}]  "
        "enableCountryCheck:[{5}]",
        Tag, Version, Engine::SecretText::Mask(deviceId), debugGeography, dmaMapRule, enableCountryCheck);
    Flow& flow = State();
    flow.mapRule = dmaMapRule;
    flow.handler = std::move(onComplete);
    flow.countryCheck = enableCountryCheck;
    // The old subscription goes first, or a single answer would reach OnSDKCallback twice.
    Unsubscribe();
    // Subscribed before the request is made, so that an answer arriving during the request is
    // heard too.
    if (VornSDKCallback* host = VornSDKCallback::Instance())
        flow.subscription = host->AddCallback(&VornConsent::OnSDKCallback);
    if (debugGeography == -1)
        debugGeography = DEBUG_GEOGRAPHY_EEA;
    Agent().RequestGDPR(deviceId, debugGeography);
}

void VornConsent::OnSDKCallback(const std::string& message)
{
    try
    {
        auto json = BackendJson::ReadObject(message);
        if (!json)
        {
            Log::E(std::string(Tag) + " Parse callback Error");
            return;
        }
        auto action = json->find("action");
        if (action == json->end() || !action->is_string() || action->get<std::string>() != "gdpr")
            return;
        Unsubscribe();
        std::string purposes = Agent().GetPurposesValue();
        // The mapping runs before the data is looked at, so the consent signals are updated even
        // when the status turns out unreadable.
        GoogleDMAHelper::SetDMAStatus(purposes, State().mapRule, State().countryCheck);
        Log::I(std::string(Tag) + " get callback msg:\n" + message);
        auto data = json->find("data");
        if (data == json->end() || !data->is_object())
        {
            Log::E(std::string(Tag) + " Parse callback Error");
            // An answer without usable data still completes the flow, so the caller isn't left
            // waiting.
            Finish(UNKNOWN);
            return;
        }
        int status = ReadStatus(*data);
        std::string msg;
        if (auto it = data->find("msg"); it != data->end() && it->is_string())
            msg = it->get<std::string>();
        Log::I("", "{0} ---  status: {1}    msg: {2}", Tag, status, msg);
        Finish(status);
    }
    catch (const std::exception& e)
    {
        Log::Exception(e);
        CrashlyticsAgent::LogException(e);
    }
}

void VornConsent::SetAgent(std::unique_ptr<IConsentAgent> agent)
{
    State().agent = std::move(agent);
}

void VornConsent::Reset()
{
    // Needs the subscription id, so it comes before the state is cleared. A handler still waiting
    // is dropped without being called.
    Unsubscribe();
    Flow& flow = State();
    flow.agent.reset();
    flow.handler = nullptr;
    flow.mapRule.clear();
}
} // namespace Vorn
