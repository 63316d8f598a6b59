/*
 * Keeps one process-wide record of keys, mouse buttons, text and pointer events, which the query
 * functions only read. SDL events change the record at once, while injected input waits in a queue
 * that BeginFrame drains through the same press, release and pointer helpers, so both sources
 * follow the same rules. BeginFrame also wipes whatever belongs to a single frame. Each frame
 * therefore needs the order BeginFrame, then HandleSdlEvent for its events, then the readers; an
 * SDL event handled before BeginFrame loses its one-frame flags unseen.
 */
#include "Engine/UI/Input.h"

#include <SDL2/SDL_events.h>
#include <array>

namespace Engine
{
namespace
{
constexpr size_t kKeyCount = size_t(EKeyCode::Count);

// One queued input. The kind decides which payload is read: pointer, key (for both key kinds) or
// text; the other fields keep their defaults.
struct Injected
{
    enum EKind : uint8_t
    {
        Pointer,
        KeyDown,
        KeyUp,
        Text,
    };
    // The entry is applied by the first BeginFrame whose counter is greater than this value, not
    // equal to it.
    uint64_t dueFrame = 0;
    EKind kind = Pointer;
    PointerEvent pointer;
    EKeyCode key = EKeyCode::None;
    std::string text;
};

// The held arrays last until a release, while the down and up arrays, text and events describe one
// frame. Key arrays are indexed directly by the enum value, so a new key code must stand before
// EKeyCode::Count to get a slot.
struct InputState
{
    std::array<bool, kKeyCount> held{};
    std::array<bool, kKeyCount> down{};
    std::array<bool, kKeyCount> up{};
    std::array<bool, 3> mouseHeld{};
    std::array<bool, 3> mouseDown{};
    std::array<bool, 3> mouseUp{};
    // Last position of pointer 0; other pointers leave it alone.
    Vector2 mouse;
    std::string text;
    std::vector<PointerEvent> events;
    std::vector<Injected> pending;
    uint64_t frame = 0;
};

// The state is built on first use, so input can be injected or queried before any setup call.
InputState& State()
{
    static InputState state;
    return state;
}

// Letters, digits and function keys are mapped by offset, which needs both enums to list them
// consecutively: SDLK_c is SDLK_a + 2 and so becomes A + 2, which is C. A key without a mapping
// becomes None, which Press and Release ignore.
EKeyCode FromSdl(SDL_Keycode key)
{
    if (key >= SDLK_a && key <= SDLK_z)
        return EKeyCode(int(EKeyCode::A) + (key - SDLK_a));
    if (key >= SDLK_0 && key <= SDLK_9)
        return EKeyCode(int(EKeyCode::Alpha0) + (key - SDLK_0));
    if (key >= SDLK_F1 && key <= SDLK_F12)
        return EKeyCode(int(EKeyCode::F1) + (key - SDLK_F1));
    switch (key)
    {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
        return EKeyCode::Escape;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return EKeyCode::Return;
    case SDLK_BACKSPACE:
        return EKeyCode::Backspace;
    case SDLK_DELETE:
        return EKeyCode::Delete;
    case SDLK_TAB:
        return EKeyCode::Tab;
    case SDLK_SPACE:
        return EKeyCode::Space;
    case SDLK_LEFT:
        return EKeyCode::LeftArrow;
    case SDLK_RIGHT:
        return EKeyCode::RightArrow;
    case SDLK_UP:
        return EKeyCode::UpArrow;
    case SDLK_DOWN:
        return EKeyCode::DownArrow;
    case SDLK_HOME:
        return EKeyCode::Home;
    case SDLK_END:
        return EKeyCode::End;
    case SDLK_PAGEUP:
        return EKeyCode::PageUp;
    case SDLK_PAGEDOWN:
        return EKeyCode::PageDown;
    case SDLK_LSHIFT:
        return EKeyCode::LeftShift;
    case SDLK_RSHIFT:
        return EKeyCode::RightShift;
    case SDLK_LCTRL:
        return EKeyCode::LeftControl;
    case SDLK_RCTRL:
        return EKeyCode::RightControl;
    case SDLK_LALT:
        return EKeyCode::LeftAlt;
    case SDLK_RALT:
        return EKeyCode::RightAlt;
    case SDLK_BACKQUOTE:
        return EKeyCode::BackQuote;
    default:
        return EKeyCode::None;
    }
}

// The down flag marks only the change from released to held, so a second press without a release
// between them does not raise it again.
void Press(InputState& state, EKeyCode key)
{
    if (key == EKeyCode::None)
        return;
    size_t k = size_t(key);
    if (!state.held[k])
        state.down[k] = true;
    state.held[k] = true;
}

// A release counts only if the key was held, so a stray one raises no up flag. The down flag is
// left as it is: a key pressed and released within one frame reports both down and up, but not
// held.
void Release(InputState& state, EKeyCode key)
{
    if (key == EKeyCode::None)
        return;
    size_t k = size_t(key);
    if (state.held[k])
        state.up[k] = true;
    state.held[k] = false;
}

// Every pointer lands in the event list, but only pointer 0 also drives the mouse position and
// buttons, so a second finger can't disturb them. Moves and scrolls change the position alone.
void AddPointer(InputState& state, const PointerEvent& event)
{
    state.events.push_back(event);
    if (event.pointerId != 0)
        return;
    state.mouse = event.position;
    size_t b = size_t(event.button);
    if (event.type == EPointerEventType::Down)
    {
        state.mouseDown[b] = true;
        state.mouseHeld[b] = true;
    }
    else if (event.type == EPointerEventType::Up)
    {
        state.mouseUp[b] = true;
        state.mouseHeld[b] = false;
    }
}

// The offset counts frames after the next one: injected in frame 7, offset 0 gives dueFrame 7 and
// is taken when frame 8 begins, offset 1 when frame 9 begins.
void Schedule(uint64_t offset, Injected injected)
{
    InputState& state = State();
    injected.dueFrame = state.frame + offset;
    state.pending.push_back(std::move(injected));
}

void SchedulePointer(uint64_t offset, EPointerEventType type, Vector2 position, int pointerId)
{
    Injected injected;
    injected.kind = Injected::Pointer;
    // The final true sets touch, which SDL mouse events leave false.
    injected.pointer = PointerEvent{type, pointerId, EPointerButton::Left, position, {}, true};
    Schedule(offset, std::move(injected));
}

EPointerButton ButtonFromSdl(Uint8 button)
{
    return button == SDL_BUTTON_RIGHT    ? EPointerButton::Right
           : button == SDL_BUTTON_MIDDLE ? EPointerButton::Middle
                                         : EPointerButton::Left;
}
} // namespace

void Input::BeginFrame()
{
    InputState& state = State();
    // The counter must advance before the queue is read, or input injected during the last frame
    // would not be due yet.
    ++state.frame;
    state.down.fill(false);
    state.up.fill(false);
    state.mouseDown.fill(false);
    state.mouseUp.fill(false);
    state.text.clear();
    state.events.clear();
    // Entries that must wait are moved down to the front in their old order, and kept counts them.
    // With three entries of which only the second is due, the third moves to slot 1 and the queue
    // shrinks to 2.
    size_t kept = 0;
    // Taken in injection order; later ones wait for their frame.
    for (size_t i = 0; i < state.pending.size(); ++i)
    {
        Injected& injected = state.pending[i];
        if (injected.dueFrame >= state.frame)
        {
            // An entry already in its place is skipped, since moving a string onto itself may lose
            // its content.
            if (kept != i)
                state.pending[kept] = std::move(injected);
            ++kept;
            continue;
        }
        switch (injected.kind)
        {
        case Injected::Pointer:
            AddPointer(state, injected.pointer);
            break;
        case Injected::KeyDown:
            Press(state, injected.key);
            break;
        case Injected::KeyUp:
            Release(state, injected.key);
            break;
        case Injected::Text:
            state.text += injected.text;
            break;
        }
    }
    state.pending.resize(kept);
}

// Several events may arrive in one frame: text is appended and pointer events are added to the
// list, after any injected input that BeginFrame has put there.
void Input::HandleSdlEvent(const SDL_Event& event, float screenHeight, float pixelScale)
{
    InputState& state = State();
    // The scale is applied before the flip because screenHeight is in screen pixels. With height
    // 1080 and scale 2, window y 100 becomes 1080 - 200 = 880.
    auto toScreen = [&](int x, int y) { return Vector2{x * pixelScale, screenHeight - y * pixelScale}; };
    switch (event.type)
    {
    case SDL_KEYDOWN:
        // Auto-repeat is not a new press. This check also covers a key still held down across
        // Reset, when the held flag is gone and Press alone would take the repeat for a press.
        if (!event.key.repeat)
            Press(state, FromSdl(event.key.keysym.sym));
        break;
    case SDL_KEYUP:
        Release(state, FromSdl(event.key.keysym.sym));
        break;
    case SDL_TEXTINPUT:
        state.text += event.text.text;
        break;
    case SDL_MOUSEBUTTONDOWN:
        AddPointer(state, {EPointerEventType::Down,
                           0,
                           ButtonFromSdl(event.button.button),
                           toScreen(event.button.x, event.button.y),
                           {}});
        break;
    case SDL_MOUSEBUTTONUP:
        AddPointer(state, {EPointerEventType::Up,
                           0,
                           ButtonFromSdl(event.button.button),
                           toScreen(event.button.x, event.button.y),
                           {}});
        break;
    case SDL_MOUSEMOTION:
        AddPointer(
            state,
            {EPointerEventType::Move, 0, EPointerButton::Left, toScreen(event.motion.x, event.motion.y), {}});
        break;
    case SDL_MOUSEWHEEL:
        // The scroll is placed at the last known mouse position and goes straight into the list,
        // as it changes neither position nor buttons.
        state.events.push_back({EPointerEventType::Scroll,
                                0,
                                EPointerButton::Left,
                                state.mouse,
                                {event.wheel.preciseX, event.wheel.preciseY}});
        break;
    default:
        break;
    }
}

// The key indexes the array unchecked, so it must be below EKeyCode::Count; the same holds for
// GetKeyDown and GetKeyUp.
bool Input::GetKey(EKeyCode key)
{
    return State().held[size_t(key)];
}

bool Input::GetKeyDown(EKeyCode key)
{
    return State().down[size_t(key)];
}

bool Input::GetKeyUp(EKeyCode key)
{
    return State().up[size_t(key)];
}

// Mouse buttons count as keys here, including a press by pointer 0 from an injected tap.
bool Input::AnyKeyDown()
{
    const InputState& state = State();
    for (bool down : state.down)
        if (down)
            return true;
    return state.mouseDown[0] || state.mouseDown[1] || state.mouseDown[2];
}

// The reference is to the live state: BeginFrame empties it and later events extend it, so copy
// the string to keep it longer.
const std::string& Input::InputString()
{
    return State().text;
}

Vector2 Input::MousePosition()
{
    return State().mouse;
}

// A button outside 0 to 2 reads as not pressed instead of indexing past the array.
bool Input::GetMouseButton(int button)
{
    return button >= 0 && button < 3 && State().mouseHeld[size_t(button)];
}

bool Input::GetMouseButtonDown(int button)
{
    return button >= 0 && button < 3 && State().mouseDown[size_t(button)];
}

bool Input::GetMouseButtonUp(int button)
{
    return button >= 0 && button < 3 && State().mouseUp[size_t(button)];
}

// Refers to the live list, so handling or injecting nothing while iterating is not required for
// injections, which only queue, but HandleSdlEvent, BeginFrame and Reset can invalidate iterators.
const std::vector<PointerEvent>& Input::PointerEvents()
{
    return State().events;
}

void Input::InjectPointerDown(Vector2 position, int pointerId)
{
    SchedulePointer(0, EPointerEventType::Down, position, pointerId);
}

void Input::InjectPointerMove(Vector2 position, int pointerId)
{
    SchedulePointer(0, EPointerEventType::Move, position, pointerId);
}

void Input::InjectPointerUp(Vector2 position, int pointerId)
{
    SchedulePointer(0, EPointerEventType::Up, position, pointerId);
}

// Both events are taken by the same BeginFrame, so for pointer 0 the button reports down and up in
// that frame but never held.
void Input::InjectTap(Vector2 position, int pointerId)
{
    InjectPointerDown(position, pointerId);
    InjectPointerUp(position, pointerId);
}

void Input::InjectDrag(Vector2 from, Vector2 to, int frames, int pointerId)
{
    // At least one step keeps the division below valid and guarantees a move that reaches the end
    // point.
    frames = std::max(frames, 1);
    SchedulePointer(0, EPointerEventType::Down, from, pointerId);
    for (int i = 1; i <= frames; ++i)
        SchedulePointer(uint64_t(i), EPointerEventType::Move,
                        Vector2::Lerp(from, to, float(i) / float(frames)), pointerId);
    // Due in the same frame as the last move but queued after it, so the pointer arrives before it
    // is released. From x 0 to 100 in 5 frames, the moves are at 20, 40, 60, 80 and 100, and the
    // release is at 100.
    SchedulePointer(uint64_t(frames), EPointerEventType::Up, to, pointerId);
}

// Unlike an SDL wheel event, this carries its own position, and AddPointer makes it the mouse
// position.
void Input::InjectScroll(Vector2 position, Vector2 delta)
{
    Injected injected;
    injected.kind = Injected::Pointer;
    injected.pointer =
        PointerEvent{EPointerEventType::Scroll, 0, EPointerButton::Left, position, delta, true};
    Schedule(0, std::move(injected));
}

// The release waits one frame more than the press, so GetKey is true for one whole frame.
void Input::InjectKey(EKeyCode key)
{
    InjectKeyDown(key);
    Injected up;
    up.kind = Injected::KeyUp;
    up.key = key;
    Schedule(1, std::move(up));
}

void Input::InjectKeyDown(EKeyCode key)
{
    Injected down;
    down.kind = Injected::KeyDown;
    down.key = key;
    Schedule(0, std::move(down));
}

void Input::InjectKeyUp(EKeyCode key)
{
    Injected up;
    up.kind = Injected::KeyUp;
    up.key = key;
    Schedule(0, std::move(up));
}

void Input::InjectText(std::string_view text)
{
    Injected injected;
    injected.kind = Injected::Text;
    injected.text = std::string(text);
    Schedule(0, std::move(injected));
}

// Counts input scheduled for later frames too: a drag over 5 frames stays pending until its
// release is taken.
bool Input::HasPendingInjections()
{
    return !State().pending.empty();
}

// Drops queued injections and held keys as well and restarts the frame counter; a key that is
// still physically down then gives no up flag when let go.
void Input::Reset()
{
    State() = InputState();
}
} // namespace Engine
