#pragma once

#include "Engine/Core/Vector2.h"
#include "Engine/UI/EventData.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

union SDL_Event;

namespace Engine
{
enum class EKeyCode : uint8_t
{
    None,
    // Also the device back key (Android's back code arrives as Escape).
    Escape,
    Return,
    Backspace,
    Delete,
    Tab,
    Space,
    LeftArrow,
    RightArrow,
    UpArrow,
    DownArrow,
    Home,
    End,
    PageUp,
    PageDown,
    LeftShift,
    RightShift,
    LeftControl,
    RightControl,
    LeftAlt,
    RightAlt,
    BackQuote,
    Alpha0,
    Alpha1,
    Alpha2,
    Alpha3,
    Alpha4,
    Alpha5,
    Alpha6,
    Alpha7,
    Alpha8,
    Alpha9,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    Count,
};

enum class EPointerEventType : uint8_t
{
    Down,
    Move,
    Up,
    Scroll,
};

struct PointerEvent
{
    EPointerEventType type = EPointerEventType::Move;
    int pointerId = 0;
    EPointerButton button = EPointerButton::Left;
    // Screen pixels, y up.
    Vector2 position;
    Vector2 scroll;
    // A finger (or an injected tap) rather than a mouse: there is no hovering between presses.
    bool touch = false;
};

// Keys, text and pointer events of the current frame, from SDL or injected by tests. Injected
// input is taken at the start of the next frame (Application::Tick's EarlyUpdate), in the order it
// was injected; a tap is a press and a release in the same frame. Injected pointers act as
// fingers (no hover).
class Input
{
public:
    // Starts a frame: clears this-frame states and takes injected input that is due.
    static void BeginFrame();
    // Translates one SDL event; window coordinates (y down) become screen pixels (y up) of a
    // screen screenHeight pixels tall, scaled by pixelScale (drawable / window size).
    static void HandleSdlEvent(const SDL_Event& event, float screenHeight, float pixelScale = 1.0f);

    static bool GetKey(EKeyCode key);
    static bool GetKeyDown(EKeyCode key);
    static bool GetKeyUp(EKeyCode key);
    static bool AnyKeyDown();
    // Text typed this frame (UTF-8).
    static const std::string& InputString();
    static Vector2 MousePosition();
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static const std::vector<PointerEvent>& PointerEvents();

    // Injection (screen pixels, y up).
    static void InjectPointerDown(Vector2 position, int pointerId = 0);
    static void InjectPointerMove(Vector2 position, int pointerId = 0);
    static void InjectPointerUp(Vector2 position, int pointerId = 0);
    static void InjectTap(Vector2 position, int pointerId = 0);
    // Press at from, move in equal steps over frames frames (at least 1), release at to.
    static void InjectDrag(Vector2 from, Vector2 to, int frames = 5, int pointerId = 0);
    static void InjectScroll(Vector2 position, Vector2 delta);
    // Down in the next frame, up in the one after.
    static void InjectKey(EKeyCode key);
    static void InjectKeyDown(EKeyCode key);
    static void InjectKeyUp(EKeyCode key);
    static void InjectText(std::string_view text);
    // Injected input not yet taken.
    static bool HasPendingInjections();

    static void Reset();
};
} // namespace Engine
