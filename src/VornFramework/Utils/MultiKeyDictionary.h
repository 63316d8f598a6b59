#pragma once

#include <iterator>
#include <list>
#include <map>
#include <unordered_map>
#include <utility>

namespace VornFramework
{
// A dictionary addressed by two keys: key1 -> (key2 -> value). Keys of both levels enumerate
// in the order they were first added. An inner dictionary, once created, stays even when empty.
template <class T1, class T2, class T3> class MultiKeyDictionary
{
public:
    // An insertion-ordered dictionary of key2 -> value.
    class Inner
    {
    public:
        Inner() = default;
        // The index points into the list: moves keep it valid, copies would not.
        Inner(Inner&&) noexcept = default;
        Inner& operator=(Inner&&) noexcept = default;
        Inner(const Inner&) = delete;
        Inner& operator=(const Inner&) = delete;

        T3& operator[](const T2& key)
        {
            auto found = _index.find(key);
            if (found != _index.end())
                return found->second->second;
            _entries.emplace_back(key, T3{});
            _index.emplace(key, std::prev(_entries.end()));
            return _entries.back().second;
        }
        bool ContainsKey(const T2& key) const { return _index.count(key) != 0; }
        const T3* TryGet(const T2& key) const
        {
            auto found = _index.find(key);
            return found == _index.end() ? nullptr : &found->second->second;
        }
        bool Remove(const T2& key)
        {
            auto found = _index.find(key);
            if (found == _index.end())
                return false;
            _entries.erase(found->second);
            _index.erase(found);
            return true;
        }
        size_t Count() const { return _entries.size(); }
        auto begin() const { return _entries.begin(); }
        auto end() const { return _entries.end(); }
        auto begin() { return _entries.begin(); }
        auto end() { return _entries.end(); }

    private:
        // A list keeps every returned reference valid while entries come and go.
        std::list<std::pair<T2, T3>> _entries;
        std::map<T2, typename std::list<std::pair<T2, T3>>::iterator> _index;
    };

    MultiKeyDictionary() = default;
    MultiKeyDictionary(MultiKeyDictionary&&) noexcept = default;
    MultiKeyDictionary& operator=(MultiKeyDictionary&&) noexcept = default;
    MultiKeyDictionary(const MultiKeyDictionary&) = delete;
    MultiKeyDictionary& operator=(const MultiKeyDictionary&) = delete;

    // The inner dictionary of key1, created empty (and kept) when key1 has none yet.
    Inner& operator[](const T1& key1)
    {
        auto found = _index.find(key1);
        if (found != _index.end())
            return found->second->second;
        _entries.emplace_back(key1, Inner{});
        _index.emplace(key1, std::prev(_entries.end()));
        return _entries.back().second;
    }

    // Never creates an inner dictionary.
    bool ContainsKey(const T1& key1, const T2& key2) const
    {
        auto found = _index.find(key1);
        return found != _index.end() && found->second->second.ContainsKey(key2);
    }
    bool ContainsKey(const T1& key1) const { return _index.count(key1) != 0; }
    size_t Count() const { return _entries.size(); }
    void Clear()
    {
        _entries.clear();
        _index.clear();
    }

    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }
    auto begin() { return _entries.begin(); }
    auto end() { return _entries.end(); }

private:
    std::list<std::pair<T1, Inner>> _entries;
    std::map<T1, typename std::list<std::pair<T1, Inner>>::iterator> _index;
};
} // namespace VornFramework
