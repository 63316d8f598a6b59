#pragma once

#include "Vorn.Runtime/Utils/Random.h"

#include <compare>
#include <cstdint>
#include <functional>
#include <ranges>
#include <type_traits>
#include <vector>

namespace Vorn
{
// The SDK's list helpers. Lists are any random-access range (a result list is a new vector);
// the in-place helpers take a vector. Elements compare two ways: "equal" (operator==) and
// "same-ranked" (the ordering gives equivalence; types without an ordering fall back to ==).
class ListUtil
{
public:
    template <class L> using Element = std::remove_cvref_t<std::ranges::range_value_t<L>>;

    template <class T> static bool SameRanked(const T& a, const T& b)
    {
        if constexpr (std::three_way_comparable<T>)
            return (a <=> b) == 0;
        else
            return a == b;
    }

    template <class L> static bool IsNullOrEmpty(const L& list) { return std::ranges::empty(list); }
    template <class L> static bool IsNullOrEmpty(const L* list)
    {
        return list == nullptr || std::ranges::empty(*list);
    }

    // The element at index, or the default when the index is outside the list.
    template <class L> static Element<L> GetElement(const L& list, int index)
    {
        if (index < 0 || index >= Count(list))
            return Element<L>{};
        return list[index];
    }

    template <class L, class P> static std::vector<Element<L>> FilterList(const L& list, P pred)
    {
        std::vector<Element<L>> out;
        for (const auto& e : list)
            if (std::invoke(pred, e))
                out.push_back(e);
        return out;
    }

    // Index of the first accepted element, -1 when none.
    template <class L, class P> static int Find(const L& list, P pred)
    {
        for (int i = 0; i < Count(list); ++i)
            if (std::invoke(pred, list[i]))
                return i;
        return -1;
    }

    template <class L, class P> static Element<L> FindFirstOrDefault(const L& list, P pred)
    {
        int at = Find(list, pred);
        return at < 0 ? Element<L>{} : Element<L>(list[at]);
    }

    // Scans from the end.
    template <class L, class P> static Element<L> FindLastOrDefault(const L& list, P pred)
    {
        for (int i = Count(list) - 1; i >= 0; --i)
            if (std::invoke(pred, list[i]))
                return list[i];
        return Element<L>{};
    }

    template <class L, class F> static void ForEach(const L& list, F handler)
    {
        for (const auto& e : list)
            std::invoke(handler, e);
    }

    template <class L> static Element<L> FirstOneOrDef(const L& list)
    {
        return std::ranges::empty(list) ? Element<L>{} : Element<L>(list[0]);
    }
    template <class L> static Element<L> LastOneOrDef(const L& list)
    {
        return std::ranges::empty(list) ? Element<L>{} : Element<L>(list[Count(list) - 1]);
    }

    // A pick from a new generator seeded with the current time; an empty list logs the error
    // "list is null or empty" and gives the default.
    template <class L> static Element<L> RandomOne(const L& list)
    {
        if (ReportEmpty(list))
            return Element<L>{};
        Vorn::Random random(TimeSeed());
        return list[random.Next(Count(list))];
    }
    template <class L> static Element<L> RandomOne(const L& list, uint64_t seed)
    {
        if (ReportEmpty(list))
            return Element<L>{};
        Vorn::Random random(seed);
        return list[random.Next(Count(list))];
    }
    // A pick from the process-wide generator.
    template <class L> static Element<L> Random(const L& list)
    {
        if (ReportEmpty(list))
            return Element<L>{};
        return list[Shared().Next(Count(list))];
    }
    // The fallback for an empty list; a draw equal to avoid moves on to the next element.
    template <class L>
    static Element<L> RandomOneAvoid(const L& list, const Element<L>& avoid, const Element<L>& fallback)
    {
        if (std::ranges::empty(list))
            return fallback;
        int at = Shared().Next(Count(list));
        if (list[at] == avoid)
            at = (at + 1) % Count(list);
        return list[at];
    }

    // new list of f(e) for a function; calls f on each element for an action.
    template <class L, class F> static auto MapList(const L& list, F f)
    {
        using R = std::invoke_result_t<F&, const Element<L>&>;
        if constexpr (std::is_void_v<R>)
        {
            for (const auto& e : list)
                std::invoke(f, e);
        }
        else
        {
            std::vector<std::remove_cvref_t<R>> out;
            out.reserve(std::ranges::size(list));
            for (const auto& e : list)
                out.push_back(std::invoke(f, e));
            return out;
        }
    }

    // Element 0 folded left with the rest; the default for an empty list.
    template <class L, class F> static Element<L> FoldList(const L& list, F f)
    {
        if (std::ranges::empty(list))
            return Element<L>{};
        Element<L> acc = list[0];
        for (int i = 1; i < Count(list); ++i)
            acc = std::invoke(f, acc, list[i]);
        return acc;
    }
    template <class L, class A, class F> static A FoldList(const L& list, A acc, F f)
    {
        for (const auto& e : list)
            acc = std::invoke(f, acc, e);
        return acc;
    }

    // start .. end-1.
    static std::vector<int> CreateIntList(int start, int end);
    // value repeated end-start times.
    static std::vector<int> CreateIntList(int value, int start, int end);

    template <class L1, class L2> static std::vector<Element<L1>> IntersectList(const L1& l1, const L2& l2)
    {
        return FilterList(l1, [&](const auto& e) { return IsContainElement(l2, e); });
    }
    template <class L1, class L2> static std::vector<Element<L1>> SubtractList(const L1& l1, const L2& l2)
    {
        return FilterList(l1, [&](const auto& e) { return !IsContainElement(l2, e); });
    }

    // Removes from superList, in place, every element subList does not contain.
    template <class T, class L> static void RemoveDifferenceSet(std::vector<T>& superList, const L& subList)
    {
        for (int i = 0; i < static_cast<int>(superList.size()); ++i)
        {
            if (!IsContainElement(subList, superList[i]))
            {
                superList.erase(superList.begin() + i);
                --i;
            }
        }
    }

    // Indexes of the elements same-ranked with element, or accepted by a predicate.
    template <class L, class E> static std::vector<int> FindAllIndexes(const L& list, const E& elementOrPred)
    {
        std::vector<int> out;
        for (int i = 0; i < Count(list); ++i)
            if (Matches(list[i], elementOrPred))
                out.push_back(i);
        return out;
    }

    template <class L> static bool IsAllElementsSame(const L& list)
    {
        if (std::ranges::empty(list))
            return false;
        for (const auto& e : list)
            if (!SameRanked<Element<L>>(e, list[0]))
                return false;
        return true;
    }
    template <class L, class P> static bool IsAllElementsSatisfied(const L& list, P pred)
    {
        for (const auto& e : list)
            if (!std::invoke(pred, e))
                return false;
        return true;
    }
    template <class L, class P> static bool IsAnyElementSatisfied(const L& list, P pred)
    {
        for (const auto& e : list)
            if (std::invoke(pred, e))
                return true;
        return false;
    }
    template <class L, class E> static bool IsContainElement(const L& list, const E& element)
    {
        for (const auto& e : list)
            if (e == element)
                return true;
        return false;
    }
    template <class L1, class L2> static bool IsContainAllElements(const L1& superList, const L2& subList)
    {
        for (const auto& e : subList)
            if (!IsContainElement(superList, e))
                return false;
        return true;
    }
    template <class L1, class L2> static bool IsEqualLists(const L1& l1, const L2& l2)
    {
        if (std::ranges::size(l1) != std::ranges::size(l2))
            return false;
        for (int i = 0; i < Count(l1); ++i)
            if (!SameRanked<Element<L1>>(l1[i], l2[i]))
                return false;
        return true;
    }

    template <class T> static void FillElements(std::vector<T>& list, const T& element)
    {
        for (auto& e : list)
            e = element;
    }
    // Number of elements same-ranked with element, or accepted by a predicate.
    template <class L, class E> static int GetElementCount(const L& list, const E& elementOrPred)
    {
        int count = 0;
        for (const auto& e : list)
            count += Matches(e, elementOrPred) ? 1 : 0;
        return count;
    }
    template <class L, class P> static int CountElements(const L& list, P pred)
    {
        int count = 0;
        for (const auto& e : list)
            count += std::invoke(pred, e) ? 1 : 0;
        return count;
    }
    template <class T, class L> static void AddElementsToList(std::vector<T>& listDst, const L& listSrc)
    {
        for (const auto& e : listSrc)
            listDst.push_back(e);
    }
    template <class T, class L> static void AddElementsToList(std::vector<T>& listDst, const L* listSrc)
    {
        if (listSrc != nullptr)
            AddElementsToList(listDst, *listSrc);
    }
    // Removes every null element (pointers, smart pointers, optionals), scanning from the end.
    template <class T> static void RemoveAllNull(std::vector<T>& list)
    {
        for (int i = static_cast<int>(list.size()) - 1; i >= 0; --i)
            if (IsNull(list[i]))
                list.erase(list.begin() + i);
    }

    // comparison(a, b) < 0 when a ranks below b; the first of equal maxima (minima) wins.
    template <class L, class C> static Element<L> FindMaxItem(const L& list, C comparison)
    {
        if (std::ranges::empty(list))
            return Element<L>{};
        int best = 0;
        for (int i = 1; i < Count(list); ++i)
            if (std::invoke(comparison, list[best], list[i]) < 0)
                best = i;
        return list[best];
    }
    template <class L, class C> static Element<L> FindMinItem(const L& list, C comparison)
    {
        if (std::ranges::empty(list))
            return Element<L>{};
        int best = 0;
        for (int i = 1; i < Count(list); ++i)
            if (std::invoke(comparison, list[best], list[i]) > 0)
                best = i;
        return list[best];
    }

protected:
    template <class L> static int Count(const L& list) { return static_cast<int>(std::ranges::size(list)); }

    // Logs "list is null or empty" for an empty list.
    template <class L> static bool ReportEmpty(const L& list)
    {
        if (!std::ranges::empty(list))
            return false;
        LogEmpty();
        return true;
    }
    static void LogEmpty();
    static uint64_t TimeSeed();
    static Vorn::Random& Shared();

private:
    template <class T, class E> static bool Matches(const T& e, const E& elementOrPred)
    {
        if constexpr (std::is_invocable_r_v<bool, const E&, const T&> && !std::is_convertible_v<E, T>)
            return std::invoke(elementOrPred, e);
        else
            return SameRanked<T>(e, elementOrPred);
    }
    template <class T> static bool IsNull(const T& e)
    {
        if constexpr (requires { e == nullptr; })
            return e == nullptr;
        else if constexpr (requires { e.has_value(); })
            return !e.has_value();
        else
            return false;
    }
};
} // namespace Vorn
