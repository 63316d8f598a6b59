#pragma once

#include "Engine/Core/Application.h"
#include "Engine/Core/Rect.h"
#include "Engine/Gui/GuiLayer.h"
#include "VornFramework/Singleton/MonoSingleton.h"

#include <string>

// The developer overlays' text: no background, pure green, in the GUI pass over everything.
struct OverlayLabelStyle
{
    int fontSize = 0;

    // The font is 2.8 % of the screen height, in whole pixels.
    static OverlayLabelStyle ForScreenHeight(float pixels);
};

// Draws the text at showRect's corner, showRect in screen points from the top left. Only inside
// a GUI pass.
void DrawOverlayLabel(const OverlayLabelStyle& style, const Engine::Rect& showRect, const std::string& text);

// A text overlay T of developer mode with a static switch: created by the first switch call (also
// for off), kept for the process, and drawing T::Label() at T::ShowRect in the GUI pass while the
// switch is on and the label is not empty. Switched off it costs a flag test.
template <class T> class DeveloperOverlay : public VornFramework::MonoSingleton<T>
{
public:
    static VornFramework::MonoSingletonAttribute SingletonAttribute()
    {
        return {VornFramework::EMonoSingletonType::CreateOnNewGameObject};
    }

    // The GUI window goes with the object, however the object goes.
    ~DeveloperOverlay() override { Engine::GuiLayer::RemoveWindow(_guiWindow); }

    const OverlayLabelStyle& Style() const { return _style; }
    virtual std::string Label() const = 0;

protected:
    static void SetShow(bool show)
    {
        _isShow = show;
        T::Instance();
    }
    static bool IsShow() { return _isShow; }

    void Awake() override
    {
        VornFramework::MonoSingleton<T>::Awake();
        _style = OverlayLabelStyle::ForScreenHeight(Engine::Application::ScreenSize().y);
        _guiWindow = Engine::GuiLayer::AddWindow(
            [this]
            {
                const std::string label = Label();
                if (!label.empty())
                    DrawOverlayLabel(_style, T::ShowRect, label);
            },
            [] { return _isShow; });
    }

private:
    static inline bool _isShow = false;
    OverlayLabelStyle _style;
    int _guiWindow = 0;
};
