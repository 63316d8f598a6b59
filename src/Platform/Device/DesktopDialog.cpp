#include "Platform/Device/DesktopDialog.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Handle.h"
#include "Engine/Core/RectTransform.h"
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
} // namespace

Engine::GameObject* DesktopDialog::Open(const char* name)
{
    Engine::GameObject* root = Engine::GameObject::Create(name);
    Engine::GameObject::DontDestroyOnLoad(root);
    auto* canvas = root->AddComponent<Engine::Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(kSortingOrder);
    root->AddComponent<Engine::Image>()->SetColor({0, 0, 0, 0.6f});
    return root;
}

Engine::GameObject* DesktopDialog::Panel(Engine::GameObject* root, Engine::Vector2 anchorMin,
                                         Engine::Vector2 anchorMax)
{
    Engine::GameObject* panel = Place(Engine::GameObject::Create("Panel", root), anchorMin, anchorMax);
    panel->AddComponent<Engine::Image>()->SetColor(Engine::Color::White());
    return panel;
}

Engine::Text* DesktopDialog::Label(Engine::GameObject* parent, Engine::Vector2 anchorMin,
                                   Engine::Vector2 anchorMax, const std::string& text, int size,
                                   Engine::Color color)
{
    auto* label = Place(Engine::GameObject::Create("Label", parent), anchorMin, anchorMax)
                      ->AddComponent<Engine::Text>();
    label->SetText(text);
    label->SetFontSize(size);
    label->SetColor(color);
    label->SetAlignment(Engine::ETextAnchor::MiddleCenter);
    label->SetRaycastTarget(false);
    return label;
}

std::function<void(bool)> DesktopDialog::AnswerOnce(Engine::GameObject* root,
                                                    std::function<void(bool)> onAnswer)
{
    auto answered = std::make_shared<bool>(false);
    Engine::Handle<Engine::GameObject> window = root->GetHandle();
    return [onAnswer = std::move(onAnswer), answered, window](bool choice)
    {
        if (*answered)
            return;
        *answered = true;
        if (Engine::GameObject* object = window.Get())
            Engine::GameObject::Destroy(object);
        if (onAnswer)
            onAnswer(choice);
    };
}

void DesktopDialog::Button(Engine::GameObject* parent, const char* text, Engine::Vector2 anchorMin,
                           Engine::Vector2 anchorMax, Engine::Color color, std::function<void()> onClick)
{
    Engine::GameObject* button = Place(Engine::GameObject::Create(text, parent), anchorMin, anchorMax);
    button->AddComponent<Engine::Image>()->SetColor(color);
    button->AddComponent<Engine::Button>()->OnClick().AddListener(std::move(onClick));
    Label(button, {0, 0}, {1, 1}, text, 48, Engine::Color::White());
}
} // namespace Platform
