/*
 * Builds the question panel through DesktopDialog and keeps a handle to its root, which Current
 * resolves. Both buttons go through one shared answer callable, which passes on true for Buy and
 * false for Cancel.
 */
#include "Platform/Billing/StoreConfirmWindow.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Handle.h"
#include "Platform/Device/DesktopDialog.h"

#include <utility>

namespace Platform
{
namespace
{
// A handle rather than a pointer: Current looks the object up on each call instead of keeping an
// address that could outlive the dialog.
Engine::Handle<Engine::GameObject> gCurrent;
} // namespace

Engine::GameObject* StoreConfirmWindow::Current()
{
    return gCurrent.Get();
}

void StoreConfirmWindow::Show(const std::string& title, const std::string& price,
                              std::function<void(bool buy)> onAnswer)
{
    Engine::GameObject* root = DesktopDialog::Open("StoreConfirmWindow");
    gCurrent = root->GetHandle();
    Engine::GameObject* panel = DesktopDialog::Panel(root, {0.08f, 0.34f}, {0.92f, 0.66f});
    DesktopDialog::Label(panel, {0.04f, 0.78f}, {0.96f, 0.96f}, "Test store", 36, {0.4f, 0.4f, 0.4f, 1});
    DesktopDialog::Label(panel, {0.04f, 0.56f}, {0.96f, 0.78f}, title, 52, Engine::Color::Black());
    DesktopDialog::Label(panel, {0.04f, 0.36f}, {0.96f, 0.56f}, price, 60, {0.1f, 0.45f, 0.2f, 1});
    // onAnswer is moved from here on; each button holds its own copy of answer.
    auto answer = DesktopDialog::AnswerOnce(root, std::move(onAnswer));
    DesktopDialog::Button(panel, "Cancel", {0.06f, 0.06f}, {0.46f, 0.3f}, {0.55f, 0.55f, 0.55f, 1},
                          [answer] { answer(false); });
    DesktopDialog::Button(panel, "Buy", {0.54f, 0.06f}, {0.94f, 0.3f}, {0.16f, 0.55f, 0.3f, 1},
                          [answer] { answer(true); });
}
} // namespace Platform
