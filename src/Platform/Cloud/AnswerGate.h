#pragma once

#include "Platform/Analytics/CallbackWorker.h"
#include "Platform/Analytics/EAnswerMode.h"

#include <functional>
#include <mutex>
#include <vector>

namespace Platform
{
// Delivers a double's answers as its mode says: at once, from its worker thread, held until
// Release, or never. Safe from any thread.
class AnswerGate
{
public:
    explicit AnswerGate(EAnswerMode mode = EAnswerMode::Worker) : _mode(mode) {}

    void SetMode(EAnswerMode mode);
    void Deliver(std::function<void()> answer);
    // Sends every held answer from the worker thread, in order.
    void Release();
    size_t HeldCount();

private:
    std::mutex _mutex;
    EAnswerMode _mode;
    std::vector<std::function<void()>> _held;
    // Last: its thread ends, running what is queued, before the rest goes.
    CallbackWorker _worker;
};
} // namespace Platform
