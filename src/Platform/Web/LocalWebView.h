#pragma once

#include "Platform/Web/IWebView.h"

namespace Platform
{
// Desktop web view: the page opens in the desktop's browser (through the URL opener, so only
// links it accepts) when the view is shown; the frame and toolbar have nothing to lay out.
class LocalWebView : public IWebView
{
public:
    void SetFrame(float, float, float, float) override {}
    void SetUserInteractionEnabled(bool) override {}
    void ShowToolbar(bool, const std::string&) override {}
    void Load(const std::string& url, std::function<void(bool)> onPageFinished) override;
    void Show(bool fade, float durationSeconds) override;

private:
    std::string _url;
    bool _shown = false;
};
} // namespace Platform
