#pragma once

#include "Vorn.Runtime/Utils/Singleton.h"

#include <functional>
#include <vector>

// The board background themes. For now it starts with no catalogue and "loads" the applied theme
// by saying so a frame later; the catalogue, the downloads and the level background come with
// the themes themselves.
class ThemeManager : public Vorn::Singleton<ThemeManager>
{
public:
    // callBack runs once the manager has started (at once while there is nothing to load).
    void InitGameThmeme(std::function<void()> callBack);
    // Loads the applied theme; the one-shot listeners of themeLoadComplete hear when it is in place.
    void LoadCurrentThemeAsset();
    // A one-shot listener: it hears the next themeLoadComplete only.
    void AddThemeLoadComplete(std::function<void()> listener);

private:
    friend class Vorn::Singleton<ThemeManager>;
    ThemeManager() = default;
    void RaiseThemeLoadComplete();

    std::vector<std::function<void()>> _themeLoadComplete;
};
