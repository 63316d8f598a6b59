/*
 * Gives each object a process-unique id and marks its shared token dead on destruction.
 */
#include "Engine/Core/Object.h"

#include <atomic>

namespace Engine
{
namespace
{
std::atomic<int64_t> s_nextInstanceId{1};
}

Object::Object() : _token(std::make_shared<Detail::AliveToken>()), _instanceId(s_nextInstanceId++) {}

Object::~Object()
{
    MarkDead();
}
} // namespace Engine
