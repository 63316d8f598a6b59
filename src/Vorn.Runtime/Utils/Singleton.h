#pragma once

#include "Vorn.Runtime/Log/Log.h"

#include <exception>

namespace Vorn
{
// Plain lazily created singleton. The first read of Instance() constructs T and then calls its
// Init() once, so the override runs on a fully built object (a base constructor cannot reach it).
// Concurrent first reads create exactly one instance; the others wait for it. The instance lives
// until the process ends. A T with a private constructor befriends Singleton<T>.
template <class T> class Singleton
{
public:
    static T& Instance()
    {
        // Never destroyed: singletons are used by other singletons during exit.
        static T* instance = Create();
        return *instance;
    }

    // Does nothing; Instance().Touch() only forces creation.
    void Touch() {}

    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

protected:
    Singleton() = default;
    virtual ~Singleton() = default;
    // The subclass's set-up hook, run once right after construction.
    virtual void Init() {}

private:
    static T* Create()
    {
        T* created = new T();
        try
        {
            static_cast<Singleton<T>*>(created)->Init();
        }
        catch (...)
        {
            // A failed set-up is logged; the object stays the one instance.
            Log::Exception(std::current_exception());
        }
        return created;
    }
};
} // namespace Vorn
