/*
 * Forwards permission calls to one process-wide agent, made on first need. Without an agent the
 * answer is "denied", and a waiting callback still gets it. Two flags in the shared state decide
 * whether the default agent may be made and whether Initialize has already run.
 */
#include "Vorn.Runtime/Notification/NotificationService.h"

#include "Vorn.Runtime/Log/Log.h"
#include "Vorn.Runtime/Notification/NotificationAgentAndroid.h"
#include "Vorn.Runtime/Utils/GuardedCall.h"

#include <exception>

namespace Vorn::Notification
{
namespace
{
struct State
{
    bool initialised = false;
    // Set: the agent (or its absence) was chosen by SetAgent.
    bool chosen = false;
    std::unique_ptr<INotificationAgent> agent;
};

State& Service()
{
    static State state;
    return state;
}

INotificationAgent* Agent()
{
    State& state = Service();
    // SetAgent(nullptr) leaves chosen set, so no Android agent is made and null comes back;
    // callers must check for it.
    if (!state.agent && !state.chosen)
        state.agent = std::make_unique<NotificationAgentAndroid>();
    return state.agent.get();
}

void LogMissingAgent()
{
    Log::E("[SDK][Noti] --- Agent is missing, return default status: denied");
}
} // namespace

void NotificationService::Initialize()
{
    State& state = Service();
    if (state.initialised)
        return;
    state.initialised = true;
    if (INotificationAgent* agent = Agent())
        agent->Init();
}

void NotificationService::RequestPermission(INotificationAgent::StatusCallback callback)
{
    if (INotificationAgent* agent = Agent())
        return agent->RequestPermission(std::move(callback));
    LogMissingAgent();
    GuardedCall(callback, "denied");
}

bool NotificationService::IsPermissionGranted()
{
    // Does not initialise: a new Android agent starts as "denied", so this is false until its
    // status is refreshed.
    INotificationAgent* agent = Agent();
    return agent && agent->IsAllowed();
}

std::string NotificationService::GetStatus()
{
    Initialize();
    if (INotificationAgent* agent = Agent())
        return agent->GetStatus();
    LogMissingAgent();
    return "denied";
}

void NotificationService::SetAgent(std::unique_ptr<INotificationAgent> agent)
{
    State& state = Service();
    state.agent = std::move(agent);
    state.chosen = true;
    // Lets the next Initialize run Init on the new agent.
    state.initialised = false;
}

void NotificationService::Reset()
{
    State& state = Service();
    state.agent.reset();
    state.chosen = false;
    state.initialised = false;
}
} // namespace Vorn::Notification
