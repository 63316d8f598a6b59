/*
 * Keeps the link opener and the review service in two function-local slots, and supplies the
 * desktop web view, which hands its link to whichever opener is current when it is shown. A view
 * needs Load before Show, since Show does nothing without a stored link.
 */
#include "Platform/Web/WebPlatform.h"

#include "Engine/Core/MainThreadQueue.h"
#include "Platform/Review/LocalInAppReview.h"
#include "Platform/Settings/ServiceSlot.h"
#include "Platform/Web/DesktopUrlOpener.h"
#include "Platform/Web/LocalWebView.h"

namespace Platform
{
namespace
{
ServiceSlot<IUrlOpener, DesktopUrlOpener>& Opener()
{
    static ServiceSlot<IUrlOpener, DesktopUrlOpener> slot;
    return slot;
}

ServiceSlot<IInAppReview, LocalInAppReview>& ReviewSlot()
{
    static ServiceSlot<IInAppReview, LocalInAppReview> slot;
    return slot;
}
} // namespace

std::shared_ptr<IUrlOpener> WebPlatform::UrlOpener()
{
    return Opener().Get();
}

void WebPlatform::SetUrlOpener(std::shared_ptr<IUrlOpener> opener)
{
    Opener().Set(std::move(opener));
}

std::shared_ptr<IInAppReview> WebPlatform::Review()
{
    return ReviewSlot().Get();
}

void WebPlatform::SetReview(std::shared_ptr<IInAppReview> review)
{
    ReviewSlot().Set(std::move(review));
}

std::unique_ptr<IWebView> WebPlatform::CreateWebView()
{
    return std::make_unique<LocalWebView>();
}

void WebPlatform::Reset()
{
    // An emptied slot makes a new local service at the next Get; callers still holding the old
    // shared_ptr keep that one alive.
    Opener().Set(nullptr);
    ReviewSlot().Set(nullptr);
}

void LocalWebView::Load(const std::string& url, std::function<void(bool)> onPageFinished)
{
    _url = url;
    std::string reason;
    bool accepted = CheckOpenableLink(url, reason);
    // The result is posted for a refused link too. Success means only that the link passed the
    // check, as no page is loaded here.
    Engine::MainThreadQueue::Post(
        [onPageFinished = std::move(onPageFinished), accepted]
        {
            if (onPageFinished)
                onPageFinished(accepted);
        });
}

void LocalWebView::Show(bool, float)
{
    // A view opens at most one link: a Load after the first effective Show is stored but not
    // opened.
    if (_shown || _url.empty())
        return;
    _shown = true;
    WebPlatform::UrlOpener()->OpenURL(_url);
}
} // namespace Platform
