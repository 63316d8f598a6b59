/*
 * Holds the process's single presenter and routes installs to it: the first install creates and
 * initialises it, and a later one only rebinds it while it still uses a widget it made itself.
 * Showing or hiding with no presenter installs one first, without a view or tap action.
 */
#include "VornDebugger/AdStatus.h"

namespace Vorn
{
namespace
{
std::unique_ptr<AdStatusPresenter> gPresenter;
} // namespace

void AdStatus::Install(std::shared_ptr<AdStatusMonitorView> view, std::function<void()> onMonitorClicked)
{
    if (!gPresenter)
    {
        gPresenter = std::make_unique<AdStatusPresenter>();
        gPresenter->Init(std::move(view), std::move(onMonitorClicked));
        return;
    }
    // Installed early without a widget: the panel's widget takes over.
    if (view && gPresenter->OwnsItsWidget())
        gPresenter->Rebind(std::move(view), std::move(onMonitorClicked));
}

void AdStatus::ShowMonitor()
{
    if (!gPresenter)
        Install(nullptr, nullptr);
    gPresenter->Monitor()->SetActive(true);
}

void AdStatus::HideMonitor()
{
    if (!gPresenter)
        Install(nullptr, nullptr);
    gPresenter->Monitor()->SetActive(false);
}

AdStatusPresenter* AdStatus::Presenter()
{
    return gPresenter.get();
}

void AdStatus::Reset()
{
    gPresenter.reset();
}
} // namespace Vorn
