#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace Engine
{
enum class EPromiseState
{
    Pending,
    Resolved,
    Rejected,
};

template <typename T> class Promise;

namespace Internal
{
// Logs what a promise continuation threw; the throw itself stops at the promise.
void LogPromiseCallbackFailure(std::string_view what);

template <typename R> struct PromiseResultOf
{
    using Type = Promise<R>;
};
template <typename U> struct PromiseResultOf<Promise<U>>
{
    using Type = Promise<U>;
};

template <typename F> void RunGuarded(F&& f, std::string* errorOut = nullptr)
{
    try
    {
        f();
    }
    catch (const std::exception& e)
    {
        LogPromiseCallbackFailure(e.what());
        if (errorOut)
            *errorOut = e.what();
    }
    catch (...)
    {
        LogPromiseCallbackFailure("unknown exception");
        if (errorOut)
            *errorOut = "unknown exception";
    }
}
} // namespace Internal

// A single-assignment result of an asynchronous operation: it is resolved with a value or
// rejected with a reason, once. Continuations added before or after that run exactly once, in the
// order they were added, on the thread that settles the promise (the main thread in this game:
// workers post their results to the main-thread queue first). A continuation that throws is
// logged and rejects the promise Then returned; it never escapes to the caller that settled.
// Copies share one state.
template <typename T> class Promise
{
    using Stored = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

    struct State
    {
        EPromiseState state = EPromiseState::Pending;
        std::optional<Stored> value;
        std::string error;
        std::vector<std::function<void()>> continuations;
    };

public:
    using ValueType = T;

    Promise() : _state(std::make_shared<State>()) {}

    template <typename U = T>
    requires(!std::is_void_v<U>) static Promise Resolved(U value)
    {
        Promise p;
        p.Resolve(std::move(value));
        return p;
    }
    template <typename U = T>
    requires std::is_void_v<U>
    static Promise Resolved()
    {
        Promise p;
        p.Resolve();
        return p;
    }
    static Promise Rejected(std::string reason)
    {
        Promise p;
        p.Reject(std::move(reason));
        return p;
    }

    // Both return false (and change nothing) when the promise was already settled.
    template <typename U = T>
    requires(!std::is_void_v<U>) bool Resolve(U value)
    {
        return Settle(EPromiseState::Resolved, Stored(std::move(value)), {});
    }
    template <typename U = T>
    requires std::is_void_v<U>
    bool Resolve() { return Settle(EPromiseState::Resolved, Stored{}, {}); }
    bool Reject(std::string reason)
    {
        return Settle(EPromiseState::Rejected, std::nullopt, std::move(reason));
    }

    EPromiseState GetState() const { return _state->state; }
    bool IsPending() const { return _state->state == EPromiseState::Pending; }
    bool IsResolved() const { return _state->state == EPromiseState::Resolved; }
    bool IsRejected() const { return _state->state == EPromiseState::Rejected; }
    // The value once resolved, else null.
    template <typename U = T>
    requires(!std::is_void_v<U>) const U* Value() const { return _state->value ? &*_state->value : nullptr; }
    const std::string& Error() const { return _state->error; }

    // onResolved gets the value (nothing for Promise<void>) and may return nothing, a value or
    // a promise; the returned promise settles with that result. A rejection passes through.
    template <typename F> auto Then(F&& onResolved) const
    {
        using R = decltype(InvokeWithValue(onResolved, std::declval<const Stored&>()));
        using Next = typename Internal::PromiseResultOf<R>::Type;
        Next next;
        OnSettled(
            [weak = Weak(), next, f = std::forward<F>(onResolved)]() mutable
            {
                const auto state = weak.lock();
                if (state->state == EPromiseState::Rejected)
                {
                    next.Reject(state->error);
                    return;
                }
                std::string error;
                bool threw = true;
                Internal::RunGuarded(
                    [&]
                    {
                        if constexpr (std::is_void_v<R>)
                        {
                            InvokeWithValue(f, *state->value);
                            threw = false;
                            next.Resolve();
                        }
                        else if constexpr (IsPromise<R>::value)
                        {
                            R inner = InvokeWithValue(f, *state->value);
                            threw = false;
                            inner.Forward(next);
                        }
                        else
                        {
                            R result = InvokeWithValue(f, *state->value);
                            threw = false;
                            next.Resolve(std::move(result));
                        }
                    },
                    &error);
                if (threw)
                    next.Reject(error);
            });
        return next;
    }

    // Runs onRejected with the reason when this promise is rejected; returns this promise.
    const Promise& Catch(std::function<void(const std::string&)> onRejected) const
    {
        OnSettled(
            [weak = Weak(), f = std::move(onRejected)]
            {
                const auto state = weak.lock();
                if (state->state == EPromiseState::Rejected && f)
                    Internal::RunGuarded([&] { f(state->error); });
            });
        return *this;
    }

    // Runs whatever the outcome; returns this promise.
    const Promise& Finally(std::function<void()> onSettled) const
    {
        OnSettled(
            [f = std::move(onSettled)]
            {
                if (f)
                    Internal::RunGuarded(f);
            });
        return *this;
    }

    // Settles other the way this one settles.
    void Forward(Promise other) const
    {
        OnSettled(
            [weak = Weak(), other]() mutable
            {
                const auto state = weak.lock();
                if (state->state == EPromiseState::Rejected)
                    other.Reject(state->error);
                else if constexpr (std::is_void_v<T>)
                    other.Resolve();
                else
                    other.Resolve(*state->value);
            });
    }

    // Resolves with every value, in the given order, once all are resolved; rejects with the
    // first rejection.
    template <typename U = T>
    requires(!std::is_void_v<U>) static Promise<std::vector<U>> All(std::vector<Promise> promises)
    {
        Promise<std::vector<U>> all;
        if (promises.empty())
        {
            all.Resolve({});
            return all;
        }
        auto values = std::make_shared<std::vector<std::optional<U>>>(promises.size());
        auto remaining = std::make_shared<size_t>(promises.size());
        for (size_t i = 0; i < promises.size(); ++i)
        {
            promises[i].OnSettled(
                [weak = promises[i].Weak(), all, values, remaining, i]() mutable
                {
                    const auto state = weak.lock();
                    if (state->state == EPromiseState::Rejected)
                    {
                        all.Reject(state->error);
                        return;
                    }
                    (*values)[i] = *state->value;
                    if (--*remaining == 0)
                    {
                        std::vector<U> out;
                        out.reserve(values->size());
                        for (auto& v : *values)
                            out.push_back(std::move(*v));
                        all.Resolve(std::move(out));
                    }
                });
        }
        return all;
    }

private:
    template <typename> struct IsPromise : std::false_type
    {
    };
    template <typename U> struct IsPromise<Promise<U>> : std::true_type
    {
    };

    template <typename F> static decltype(auto) InvokeWithValue(F& f, const Stored& value)
    {
        if constexpr (std::is_void_v<T>)
        {
            (void)value;
            return f();
        }
        else
            return f(value);
    }

    // Continuations refer to their own state weakly: a strong one would be a cycle that keeps a
    // promise that never settles (and all it holds) alive for good. A continuation runs only
    // while the state settles or is already settled in a live promise, so the lock never fails.
    std::weak_ptr<State> Weak() const { return _state; }

    void OnSettled(std::function<void()> continuation) const
    {
        if (_state->state == EPromiseState::Pending)
            _state->continuations.push_back(std::move(continuation));
        else
            continuation();
    }

    bool Settle(EPromiseState to, std::optional<Stored> value, std::string error)
    {
        if (_state->state != EPromiseState::Pending)
            return false;
        _state->state = to;
        _state->value = std::move(value);
        _state->error = std::move(error);
        // Moved out first: a continuation may add further continuations, which then run at once.
        auto continuations = std::move(_state->continuations);
        _state->continuations.clear();
        for (auto& continuation : continuations)
            continuation();
        return true;
    }

    template <typename> friend class Promise;

    std::shared_ptr<State> _state;
};
} // namespace Engine
