/*
 * Stores the listener lists of the event bus and calls them. The templates in the header wrap each
 * listener and record its key, then pass the wrapper here under its event type. Changes build a
 * new list and swap it in, which keeps a running raise on its old one.
 */
#include "VornFramework/Event/EventMgr.h"

#include "Vorn.Runtime/Log/Log.h"
#include "Vorn.Runtime/Utils/TypeName.h"

#include <algorithm>
#include <exception>

namespace VornFramework
{
void EventMgr::Add(std::type_index type, WrapperPtr wrapper, bool replace)
{
    auto found = _delegates.find(type);
    if (replace || found == _delegates.end())
    {
        // Also the path for a type's first listener: a list of one replaces whatever was there.
        _delegates[type] = std::make_shared<const std::vector<WrapperPtr>>(1, std::move(wrapper));
        return;
    }
    auto grown = std::make_shared<std::vector<WrapperPtr>>(*found->second);
    grown->push_back(std::move(wrapper));
    found->second = std::move(grown);
}

void EventMgr::Remove(std::type_index type, const WrapperPtr& wrapper)
{
    auto found = _delegates.find(type);
    if (found == _delegates.end())
        return;
    auto shortened = std::make_shared<std::vector<WrapperPtr>>(*found->second);
    auto at = std::find(shortened->begin(), shortened->end(), wrapper);
    if (at == shortened->end())
        return;
    shortened->erase(at);
    // An emptied type loses its entry, so no empty list stays in the map.
    if (shortened->empty())
        _delegates.erase(found);
    else
        found->second = std::move(shortened);
}

void EventMgr::RaiseFor(const std::type_info& type, const GameEvent& e)
{
    auto found = _delegates.find(type);
    if (found == _delegates.end())
        return;
    // This copy of the pointer keeps the list and its wrappers alive even if a listener calls
    // Clear.
    List snapshot = found->second;
    for (const WrapperPtr& wrapper : *snapshot)
    {
        try
        {
            wrapper->Call(e);
        }
        catch (const std::exception& ex)
        {
            Vorn::Log::E("EventMgr", "listener of {0} threw: {1}", Vorn::TypeName::Of(type), ex.what());
        }
        catch (...)
        {
            Vorn::Log::E("EventMgr", "listener of {0} threw", Vorn::TypeName::Of(type));
        }
    }
}

void EventMgr::Clear()
{
    // Both maps are emptied together, since a key left in the lookup would make AddListener ignore
    // that listener.
    _delegates.clear();
    _delegateLookup.clear();
}
} // namespace VornFramework
