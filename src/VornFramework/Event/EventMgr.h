#pragma once

#include "VornFramework/Event/EventDelegate.h"
#include "VornFramework/Event/GameEvent.h"
#include "VornFramework/Singleton/Singleton.h"

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace VornFramework
{
// The game's typed event bus. Listeners subscribe per record type; a raise calls them in the
// order they were added, synchronously, walking the list as it stood when the raise began (who
// subscribes or unsubscribes during a raise changes the next raise, not this one). A listener
// that throws is logged with the event type and the raise goes on. Main thread only.
class EventMgr : public Singleton<EventMgr>
{
public:
    template <class T> void AddListener(const EventDelegate<T>& del, bool igoreExist = false)
    {
        static_assert(std::is_base_of_v<GameEvent, T>);
        if (_delegateLookup.count(del.Key()) != 0)
            return;
        auto wrapper = std::make_shared<const Wrapper>(
            Wrapper{[del](const GameEvent& e) { del(static_cast<const T&>(e)); }});
        _delegateLookup.emplace(del.Key(), wrapper);
        Add(typeid(T), std::move(wrapper), igoreExist);
    }

    template <class T> void RemoveListener(const EventDelegate<T>& del)
    {
        auto found = _delegateLookup.find(del.Key());
        if (found == _delegateLookup.end())
            return;
        Remove(typeid(T), found->second);
        _delegateLookup.erase(found);
    }

    // Shorthands: AddListener(this, &Widget::OnCoinChange).
    template <class T, class R>
    void AddListener(R* receiver, void (R::*method)(const T&), bool igoreExist = false)
    {
        AddListener<T>(EventDelegate<T>(receiver, method), igoreExist);
    }
    template <class T, class R> void RemoveListener(R* receiver, void (R::*method)(const T&))
    {
        RemoveListener<T>(EventDelegate<T>(receiver, method));
    }

    // The listeners of the type named by the caller: Raise<GameEvent>(coinChange) reaches the
    // listeners of GameEvent, not those of EventCoinChange.
    template <class T> void Raise(const std::type_identity_t<T>& e)
    {
        static_assert(std::is_base_of_v<GameEvent, T>);
        RaiseFor(typeid(T), e);
    }
    // The listeners of the record's own run-time type.
    void Raise(const GameEvent& e) { RaiseFor(typeid(e), e); }

    void Clear();

private:
    struct Wrapper
    {
        std::function<void(const GameEvent&)> Call;
    };
    using WrapperPtr = std::shared_ptr<const Wrapper>;
    // Lists are replaced, never edited in place, so a raise can hold the one it started with.
    using List = std::shared_ptr<const std::vector<WrapperPtr>>;

    void Add(std::type_index type, WrapperPtr wrapper, bool replace);
    void Remove(std::type_index type, const WrapperPtr& wrapper);
    void RaiseFor(const std::type_info& type, const GameEvent& e);

    std::unordered_map<std::type_index, List> _delegates;
    std::unordered_map<DelegateKey, WrapperPtr, DelegateKeyHash> _delegateLookup;
};
} // namespace VornFramework
