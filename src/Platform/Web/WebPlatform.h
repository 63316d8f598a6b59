#pragma once

#include "Platform/Review/IInAppReview.h"
#include "Platform/Web/IUrlOpener.h"
#include "Platform/Web/IWebView.h"

#include <memory>

namespace Platform
{
// The process's link opener and in-app review service (the desktop ones unless a test or a
// platform build sets others), and new web views. Safe from any thread.
class WebPlatform
{
public:
    static std::shared_ptr<IUrlOpener> UrlOpener();
    static void SetUrlOpener(std::shared_ptr<IUrlOpener> opener);
    static std::shared_ptr<IInAppReview> Review();
    static void SetReview(std::shared_ptr<IInAppReview> review);
    static std::unique_ptr<IWebView> CreateWebView();
    static void Reset();
};
} // namespace Platform
