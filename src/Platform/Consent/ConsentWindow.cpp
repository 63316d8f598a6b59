#include "Platform/Consent/ConsentWindow.h"

#include "Engine/Core/GameObject.h"
#include "Platform/Device/DesktopDialog.h"

#include <utility>

namespace Platform
{
void ConsentWindow::Show(std::function<void(bool accepted)> onAnswer)
{
    Engine::GameObject* root = DesktopDialog::Open("ConsentWindow");
    Engine::GameObject* panel = DesktopDialog::Panel(root, {0.08f, 0.3f}, {0.92f, 0.7f});
    DesktopDialog::Label(panel, {0.06f, 0.35f}, {0.94f, 0.95f},
                         "We and our partners use your data to show ads and to measure and improve the game. "
                         "Do you agree?",
                         44, Engine::Color::Black());

    auto answer = DesktopDialog::AnswerOnce(root, std::move(onAnswer));
    DesktopDialog::Button(panel, "Reject", {0.06f, 0.06f}, {0.46f, 0.28f}, {0.55f, 0.55f, 0.55f, 1},
                          [answer] { answer(false); });
    DesktopDialog::Button(panel, "Accept", {0.54f, 0.06f}, {0.94f, 0.28f}, {0.16f, 0.55f, 0.3f, 1},
                          [answer] { answer(true); });
}
} // namespace Platform
