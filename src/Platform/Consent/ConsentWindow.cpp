#include "Platform/Consent/ConsentWindow.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Handle.h"
#include "Engine/Core/RectTransform.h"
#include "Engine/Render/Color.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"

#include <memory>

namespace Platform
{
namespace
{
// Above every game screen.
constexpr int kSortingOrder = 30000;

Engine::GameObject* Place(Engine::GameObject* object, Engine::Vector2 anchorMin, Engine::Vector2 anchorMax)
{
    Engine::RectTransform* rect = object->GetRectTransform();
    rect->SetAnchors(anchorMin, anchorMax);
    rect->SetSizeDelta({0, 0});
    rect->SetAnchoredPosition({0, 0});
    return object;
}

Engine::Text* Label(Engine::GameObject* parent, const char* text, int size, Engine::Color color)
{
    auto* label =
        Place(Engine::GameObject::Create("Label", parent), {0, 0}, {1, 1})->AddComponent<Engine::Text>();
    label->SetText(text);
    label->SetFontSize(size);
    label->SetColor(color);
    label->SetAlignment(Engine::ETextAnchor::MiddleCenter);
    label->SetRaycastTarget(false);
    return label;
}
} // namespace

void ConsentWindow::Show(std::function<void(bool accepted)> onAnswer)
{
    Engine::GameObject* root = Engine::GameObject::Create("ConsentWindow");
    Engine::GameObject::DontDestroyOnLoad(root);
    auto* canvas = root->AddComponent<Engine::Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(kSortingOrder);
    // The dimmed backdrop catches every tap meant for the game behind it.
    root->AddComponent<Engine::Image>()->SetColor({0, 0, 0, 0.6f});

    Engine::GameObject* panel =
        Place(Engine::GameObject::Create("Panel", root), {0.08f, 0.3f}, {0.92f, 0.7f});
    panel->AddComponent<Engine::Image>()->SetColor(Engine::Color::White());
    Engine::GameObject* message =
        Place(Engine::GameObject::Create("Message", panel), {0.06f, 0.35f}, {0.94f, 0.95f});
    Label(message,
          "We and our partners use your data to show ads and to measure and improve the game. "
          "Do you agree?",
          44, Engine::Color::Black());

    auto answered = std::make_shared<bool>(false);
    Engine::Handle<Engine::GameObject> window = root->GetHandle();
    auto answer = [onAnswer, answered, window](bool accepted)
    {
        if (*answered)
            return;
        *answered = true;
        if (Engine::GameObject* object = window.Get())
            Engine::GameObject::Destroy(object);
        if (onAnswer)
            onAnswer(accepted);
    };
    struct Choice
    {
        const char* text;
        Engine::Vector2 min;
        Engine::Vector2 max;
        Engine::Color color;
        bool accepted;
    };
    const Choice choices[] = {{"Reject", {0.06f, 0.06f}, {0.46f, 0.28f}, {0.55f, 0.55f, 0.55f, 1}, false},
                              {"Accept", {0.54f, 0.06f}, {0.94f, 0.28f}, {0.16f, 0.55f, 0.3f, 1}, true}};
    for (const Choice& choice : choices)
    {
        Engine::GameObject* button =
            Place(Engine::GameObject::Create(choice.text, panel), choice.min, choice.max);
        button->AddComponent<Engine::Image>()->SetColor(choice.color);
        bool accepted = choice.accepted;
        button->AddComponent<Engine::Button>()->OnClick().AddListener([answer, accepted]
                                                                      { answer(accepted); });
        Label(button, choice.text, 48, Engine::Color::White());
    }
}
} // namespace Platform
