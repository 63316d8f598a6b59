/*
 * At start, makes the button on the same object open the main window; without a button it does
 * nothing.
 */
#include "Cheat/View/CheatOpenButton.h"

#include "Cheat/CheatController.h"
#include "Engine/UI/Button.h"

namespace VornFramework
{
void CheatOpenButton::Start()
{
    if (auto* button = GetComponent<Engine::Button>())
        button->OnClick().AddListener([] { CheatController::Instance().ShowMainWindow(); });
}
} // namespace VornFramework
