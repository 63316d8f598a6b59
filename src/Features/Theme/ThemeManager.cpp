/*
 * Tells one-shot listeners through the main-thread queue that the theme is in place; a listener
 * added before the queued call runs still hears it.
 */
#include "Features/Theme/ThemeManager.h"

#include "Engine/Core/MainThreadQueue.h"
#include "Vorn.Runtime/Log/Log.h"

#include <exception>
#include <utility>

void ThemeManager::InitGameThmeme(std::function<void()> callBack)
{
    if (callBack)
        callBack();
}

void ThemeManager::LoadCurrentThemeAsset()
{
    Engine::MainThreadQueue::Post([] { ThemeManager::Instance().RaiseThemeLoadComplete(); });
}

void ThemeManager::AddThemeLoadComplete(std::function<void()> listener)
{
    if (listener)
        _themeLoadComplete.push_back(std::move(listener));
}

void ThemeManager::RaiseThemeLoadComplete()
{
    // Taken out first, so a listener that adds another leaves this loop alone and the new one
    // waits for the next load.
    auto listeners = std::move(_themeLoadComplete);
    _themeLoadComplete.clear();
    for (auto& listener : listeners)
    {
        // One listener's exception is logged and the rest still run.
        try
        {
            listener();
        }
        catch (...)
        {
            Vorn::Log::Exception(std::current_exception());
        }
    }
}
