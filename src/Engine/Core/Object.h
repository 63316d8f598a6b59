#pragma once

#include <cstdint>
#include <memory>

namespace Engine
{
namespace Detail
{
// Shared between an object and every handle to it; cleared when the object dies.
struct AliveToken
{
    bool alive = true;
};
} // namespace Detail

// Base of everything the engine owns and game code refers to by handle (objects, components).
class Object
{
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // Unique for the process; never reused.
    int64_t InstanceId() const { return _instanceId; }

    const std::shared_ptr<Detail::AliveToken>& AliveToken() const { return _token; }

protected:
    friend struct DetailAccess;

    // Handles read null from here on, even while the destructor still runs.
    void MarkDead() { _token->alive = false; }

private:
    std::shared_ptr<Detail::AliveToken> _token;
    int64_t _instanceId;
};
} // namespace Engine
