#pragma once

#include <array>
#include <cstddef>
#include <cstring>
#include <functional>
#include <type_traits>
#include <typeinfo>
#include <utility>

namespace VornFramework
{
// Identity of a listener: its receiving object and its method. Two listener values made
// separately from the same object and method are the same listener, so a component can build
// a fresh value to unsubscribe.
struct DelegateKey
{
    const void* Object = nullptr;
    const std::type_info* Type = nullptr;
    std::array<unsigned char, 2 * sizeof(void*)> Method{};

    bool operator==(const DelegateKey& other) const
    {
        return Object == other.Object && *Type == *other.Type && Method == other.Method;
    }
};

struct DelegateKeyHash
{
    size_t operator()(const DelegateKey& key) const
    {
        size_t h = std::hash<const void*>()(key.Object) ^ (key.Type->hash_code() * 31);
        for (unsigned char b : key.Method)
            h = h * 131 + b;
        return h;
    }
};

// A typed listener of records T: a member function of a receiver, a free function, or a callable
// owned by an object (identified by the owner and the callable's type, that is the lambda
// expression it came from).
template <class T> class EventDelegate
{
public:
    // B is T or a base of it: a method taking GameEvent can listen to any record.
    template <class R, class B, class = std::enable_if_t<std::is_base_of_v<B, T>>>
    EventDelegate(R* receiver, void (R::*method)(const B&))
        : _call([receiver, method](const T& e) { (receiver->*method)(e); })
    {
        SetKey(receiver, method);
    }

    template <class R, class B, class = std::enable_if_t<std::is_base_of_v<B, T>>>
    EventDelegate(const R* receiver, void (R::*method)(const B&) const)
        : _call([receiver, method](const T& e) { (receiver->*method)(e); })
    {
        SetKey(receiver, method);
    }

    EventDelegate(void (*function)(const T&)) : _call(function)
    {
        _key.Type = &typeid(function);
        static_assert(sizeof(function) <= sizeof(_key.Method));
        std::memcpy(_key.Method.data(), &function, sizeof(function));
    }

    template <class F, class = std::enable_if_t<std::is_invocable_v<F&, const T&>>>
    EventDelegate(const void* owner, F callable) : _call(std::move(callable))
    {
        _key.Object = owner;
        _key.Type = &typeid(F);
    }

    void operator()(const T& e) const { _call(e); }
    const DelegateKey& Key() const { return _key; }

private:
    template <class R, class M> void SetKey(const R* receiver, M method)
    {
        // The most derived address, so a listener made through a base pointer is the same one.
        if constexpr (std::is_polymorphic_v<R>)
            _key.Object = dynamic_cast<const void*>(receiver);
        else
            _key.Object = receiver;
        _key.Type = &typeid(M);
        static_assert(sizeof(M) <= sizeof(_key.Method));
        std::memcpy(_key.Method.data(), &method, sizeof(M));
    }

    DelegateKey _key;
    std::function<void(const T&)> _call;
};
} // namespace VornFramework
