#pragma once

#include <functional>
#include <string>

// The tutorials' popups, opened through the view manager by name: the tip overlay, the message
// with its OK button and the rocket guide. One of each at a time. A popup the game cannot show
// is logged by the view manager and the tutorial goes on (a message counts as closed at once).
class TutorialPopups
{
public:
    // Closes a tip already shown, then shows this one.
    static void ShowTip(const std::string& tip);
    static void HideTip();
    static void ShowConfirm(const std::string& tip, std::function<void()> closeCallBack);
    static void HideConfirm();
    static void ShowRocketGuide();
};
