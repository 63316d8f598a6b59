/*
 * Builds the simulated ads from engine UI objects: a full-screen ad, a banner strip and a debugger
 * panel, each under its own root with a fixed sorting order. Helpers place rectangles by anchors
 * and make labels and close buttons, and a countdown behaviour reveals the full-screen close
 * button and reports the end. The screen keeps a handle to each root; a new full-screen ad or
 * debugger replaces the former one, while the banner is updated in place. Viewer actions pass
 * through a wrapper that first checks a shared token.
 */
#include "Platform/Ads/TestAdScreen.h"

#include "Engine/Core/Application.h"
#include "Engine/Core/Behaviour.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/RectTransform.h"
#include "Engine/Core/Time.h"
#include "Engine/Render/Color.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"

#include <cmath>
#include <string>

namespace Platform
{
namespace
{
// With zero size delta and position, the rectangle exactly fills the span between its anchors,
// which are fractions of the parent: {0.05, 0.6} to {0.95, 0.75} covers 90% of the width and 15%
// of the height. The object is returned so that calls can be chained.
Engine::GameObject* Place(Engine::GameObject* object, Engine::Vector2 anchorMin, Engine::Vector2 anchorMax)
{
    Engine::RectTransform* rect = object->GetRectTransform();
    rect->SetAnchors(anchorMin, anchorMax);
    rect->SetSizeDelta({0, 0});
    rect->SetAnchoredPosition({0, 0});
    return object;
}

Engine::Text* Label(Engine::GameObject* parent, const char* name, const std::string& text, int size,
                    Engine::Vector2 anchorMin, Engine::Vector2 anchorMax,
                    Engine::ETextAnchor alignment = Engine::ETextAnchor::MiddleCenter)
{
    auto* label =
        Place(Engine::GameObject::Create(name, parent), anchorMin, anchorMax)->AddComponent<Engine::Text>();
    label->SetText(text);
    label->SetFontSize(size);
    label->SetColor(Engine::Color::White());
    label->SetAlignment(alignment);
    // Labels ignore taps, so a tap on the text reaches the ad body or close button it lies on.
    label->SetRaycastTarget(false);
    return label;
}

Engine::GameObject* Layer(const char* name, int sortingOrder)
{
    Engine::GameObject* root = Engine::GameObject::Create(name);
    // The root survives scene loads, so it has to be destroyed explicitly through its handle.
    Engine::GameObject::DontDestroyOnLoad(root);
    auto* canvas = root->AddComponent<Engine::Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(sortingOrder);
    return root;
}

Engine::Button* CloseButton(Engine::GameObject* parent, Engine::Vector2 anchorMin, Engine::Vector2 anchorMax)
{
    Engine::GameObject* object = Place(Engine::GameObject::Create("Close", parent), anchorMin, anchorMax);
    object->AddComponent<Engine::Image>()->SetColor({0.85f, 0.85f, 0.85f, 1});
    Label(object, "Label", "Close", 44, {0, 0}, {1, 1})->SetColor(Engine::Color::Black());
    return object->AddComponent<Engine::Button>();
}

// Accepts an empty handle or one whose object is already gone. The reset makes a second call do
// nothing.
void DestroyIfAlive(Engine::Handle<Engine::GameObject>& handle)
{
    if (Engine::GameObject* object = handle.Get())
        Engine::GameObject::Destroy(object);
    handle.Reset();
}

// Counts the test ad down on unscaled time (a paused game does not stretch an ad), then
// offers the close button.
class TestAdCountdown : public Engine::Behaviour
{
public:
    // Seconds left. At zero or below the countdown is over and Update does nothing.
    double remaining = 0.0;
    bool rewarded = false;
    Engine::Handle<Engine::Text> label;
    Engine::Handle<Engine::GameObject> close;
    std::function<void()> ended;

protected:
    // This first Show also finishes a countdown that starts at zero or less, which Update would
    // skip.
    void Start() override { Show(); }
    void Update() override
    {
        if (remaining <= 0.0)
            return;
        remaining -= Engine::Time::UnscaledDeltaTime();
        Show();
    }

private:
    void Show()
    {
        if (remaining > 0.0)
        {
            // Rounding up shows 4.2 as 5 and 0.3 as 1, so the text does not reach 0 while time
            // remains.
            const int seconds = static_cast<int>(std::ceil(remaining));
            if (Engine::Text* text = label.Get())
                text->SetText((rewarded ? "Reward in " : "Close in ") + std::to_string(seconds));
            return;
        }
        if (Engine::Text* text = label.Get())
            text->SetText(rewarded ? "Reward earned" : "");
        if (Engine::GameObject* button = close.Get())
            button->SetActive(true);
        // Emptying the member before the call lets the end be reported at most once. It comes
        // last, when the close button is already active.
        if (auto call = std::exchange(ended, nullptr))
            call();
    }
};
} // namespace

TestAdScreen::TestAdScreen() = default;

TestAdScreen::~TestAdScreen()
{
    DestroyIfAlive(_fullscreen);
    DestroyIfAlive(_banner);
    DestroyIfAlive(_debugger);
}

// Wires a tap on the body, the close button and the end of the countdown to the matching viewer
// action. The close button only reports the tap; the ad stays up until CloseFullscreen, another
// OpenFullscreen or the destructor removes it.
void TestAdScreen::OpenFullscreen(EAdFormat format, const AdInfo& ad, double countdownSeconds,
                                  AdViewerActions actions)
{
    DestroyIfAlive(_fullscreen);
    std::weak_ptr<int> alive = _alive;
    // The wrapper holds the weak token and the action but not this, so it can run after the screen
    // is destroyed and then does nothing. An empty action is skipped as well.
    auto guarded = [alive](std::function<void()> action)
    {
        return [alive, action]
        {
            if (alive.lock() && action)
                action();
        };
    };

    Engine::GameObject* root = Layer("TestAd", FullscreenSortingOrder);
    // The body catches every tap meant for the game behind it; a tap on it is a click.
    root->AddComponent<Engine::Image>()->SetColor({0.08f, 0.1f, 0.2f, 1});
    root->AddComponent<Engine::Button>()->OnClick().AddListener(guarded(actions.click));
    const bool rewarded = format == EAdFormat::Rewarded;
    Label(root, "Title", "Test Ad", 110, {0.05f, 0.6f}, {0.95f, 0.75f});
    Label(root, "Format", rewarded ? "Rewarded video" : "Interstitial", 64, {0.05f, 0.5f}, {0.95f, 0.58f});
    Label(root, "Network", ad.networkName, 52, {0.05f, 0.42f}, {0.95f, 0.49f});
    Engine::Text* countdown = Label(root, "Countdown", "", 64, {0.05f, 0.25f}, {0.95f, 0.35f});
    Engine::Button* close = CloseButton(root, {0.7f, 0.9f}, {0.95f, 0.96f});
    close->OnClick().AddListener(guarded(actions.close));
    // Hidden until the countdown activates it through the timer's handle.
    close->GetGameObject()->SetActive(false);

    auto* timer = root->AddComponent<TestAdCountdown>();
    // The timer's Start reads these fields, so they must be filled before it runs.
    timer->remaining = countdownSeconds;
    timer->rewarded = rewarded;
    timer->label = Engine::MakeHandle(countdown);
    timer->close = Engine::MakeHandle(close->GetGameObject());
    timer->ended = guarded(actions.countdownEnded);
    _fullscreen = Engine::MakeHandle(root);
}

void TestAdScreen::CloseFullscreen()
{
    DestroyIfAlive(_fullscreen);
}

// An empty strip removes the banner. Otherwise the root, bar, image and label are created on first
// use and found again on later calls, so repeated updates do not pile up objects.
void TestAdScreen::SetBanner(const std::optional<BannerStrip>& strip)
{
    if (!strip)
    {
        DestroyIfAlive(_banner);
        return;
    }
    if (!_banner)
        _banner = Engine::MakeHandle(Layer("TestBanner", BannerSortingOrder));
    Engine::GameObject* root = _banner.Get();
    Engine::GameObject* bar =
        root->ChildCount() > 0 ? root->GetChild(0) : Engine::GameObject::Create("Strip", root);
    // The service's rectangle is in screen pixels from the top left; anchors are fractions
    // from the bottom left.
    const Engine::Vector2 screen = Engine::Application::ScreenSize();
    const AdRect& r = strip->rect;
    // On a 1000 by 2000 screen, a rectangle at x 0, y 1800, 1000 wide and 200 high gets anchors
    // {0, 0} to {1, 0.1}, the bottom tenth. A screen without size is skipped to avoid dividing by
    // zero, and the bar keeps the anchors it has.
    if (screen.x > 0 && screen.y > 0)
        Place(bar, {r.x / screen.x, 1.0f - (r.y + r.height) / screen.y},
              {(r.x + r.width) / screen.x, 1.0f - r.y / screen.y});
    auto* image = bar->GetComponent<Engine::Image>();
    if (!image)
        image = bar->AddComponent<Engine::Image>();
    // A transparent background still shows where the banner stands.
    image->SetColor(strip->color.a > 0.0f
                        ? Engine::Color{strip->color.r, strip->color.g, strip->color.b, strip->color.a}
                        : Engine::Color{0.2f, 0.2f, 0.2f, 1});
    auto* text = bar->GetComponentInChildren<Engine::Text>();
    if (!text)
        text = Label(bar, "Label", "", 36, {0, 0}, {1, 1});
    text->SetText(strip->label);
}

void TestAdScreen::ShowDebugger(const std::string& title, const std::string& text)
{
    DestroyIfAlive(_debugger);
    Engine::GameObject* root = Layer("AdDebugger", DebuggerSortingOrder);
    root->AddComponent<Engine::Image>()->SetColor({0, 0, 0, 0.85f});
    Label(root, "Title", title, 60, {0.05f, 0.9f}, {0.7f, 0.97f}, Engine::ETextAnchor::MiddleLeft);
    Label(root, "Units", text, 30, {0.05f, 0.1f}, {0.95f, 0.88f}, Engine::ETextAnchor::UpperLeft);
    // The close button captures this handle by value, not the screen, so it needs nothing from the
    // screen and finds null if the panel is already gone.
    Engine::Handle<Engine::GameObject> self = Engine::MakeHandle(root);
    CloseButton(root, {0.72f, 0.9f}, {0.95f, 0.97f})
        ->OnClick()
        .AddListener(
            [self]
            {
                if (Engine::GameObject* object = self.Get())
                    Engine::GameObject::Destroy(object);
            });
    _debugger = self;
}
} // namespace Platform
