#pragma once

#include "Engine/Core/Object.h"

#include <memory>
#include <type_traits>

namespace Engine
{
// A weak reference to a GameObject or Component: reads null once the target is destroyed.
// Hold one of these across frames instead of a raw pointer.
template <typename T> class Handle
{
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    explicit Handle(T* target)
        : _target(target), _token(target ? static_cast<const Object*>(target)->AliveToken() : nullptr)
    {
    }
    template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Handle(const Handle<U>& other) : _target(other._target), _token(other._token)
    {
    }

    T* Get() const { return _token && _token->alive ? _target : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }

    void Reset()
    {
        _target = nullptr;
        _token.reset();
    }

    template <typename U> bool operator==(const Handle<U>& o) const { return Get() == o.Get(); }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    bool operator==(const T* p) const { return Get() == p; }

private:
    template <typename U> friend class Handle;

    T* _target = nullptr;
    std::shared_ptr<Detail::AliveToken> _token;
};

template <typename T> Handle<T> MakeHandle(T* target)
{
    return Handle<T>(target);
}
} // namespace Engine
