/*
 * Runs, queues or holds answers by the current mode, which shares one mutex with the held list.
 */
#include "Platform/Cloud/AnswerGate.h"

namespace Platform
{
void AnswerGate::SetMode(EAnswerMode mode)
{
    std::lock_guard lock(_mutex);
    _mode = mode;
}

void AnswerGate::Deliver(std::function<void()> answer)
{
    EAnswerMode mode;
    {
        std::lock_guard lock(_mutex);
        mode = _mode;
        if (mode == EAnswerMode::Held)
        {
            _held.push_back(std::move(answer));
            return;
        }
    }
    // The lock is already released, so an answer run here may call back into the gate. In a mode
    // other than these three it is dropped uncalled.
    if (mode == EAnswerMode::Immediate)
        answer();
    else if (mode == EAnswerMode::Worker)
        _worker.Post(std::move(answer));
}

void AnswerGate::Release()
{
    // Posted in arrival order; the mode stays as it is, so later answers may still be held.
    std::vector<std::function<void()>> held;
    {
        std::lock_guard lock(_mutex);
        held.swap(_held);
    }
    for (auto& answer : held)
        _worker.Post(std::move(answer));
}

size_t AnswerGate::HeldCount()
{
    std::lock_guard lock(_mutex);
    return _held.size();
}
} // namespace Platform
