/*
 * Runs the store review flow and opens feedback mails. A review goes through two asynchronous
 * steps, asking for the review info and then launching the flow with it, and _rating blocks a
 * second start until either step ends it. A mail is built as an escaped link, logged with the user
 * id masked, and handed to the platform's URL opener.
 */
#include "Vorn.Runtime/Services/VornRating.h"

#include "Engine/SecretText.h"
#include "Platform/Device/DesktopEnvironment.h"
#include "Platform/Web/WebPlatform.h"
#include "Vorn.Runtime/Identity/ZEBConfig.h"
#include "Vorn.Runtime/Log/Log.h"
#include "Vorn.Runtime/Settings/VornSettings.h"

#include <cctype>
#include <fmt/format.h>

namespace Vorn
{
void VornRating::ShowRating()
{
    Instance().StartReview();
}

void VornRating::SetEmailFeedback(const std::string& email, const std::string& subject,
                                  const std::string& body)
{
    Instance().SendEmail(email, subject, body);
}

void VornRating::StartReview()
{
    // Set until EndReview or Reset, so each way out of the callbacks below has to reach EndReview,
    // or later requests would be ignored.
    if (_rating)
        return;
    _rating = true;
    Platform::WebPlatform::Review()->RequestReviewFlow(
        [this](std::optional<Platform::ReviewInfo> info, const std::string& error)
        {
            if (!info)
            {
                if (ShowLog)
                    Log::I("ReviewInfo Error: " + error);
                EndReview(false);
                return;
            }
            Platform::WebPlatform::Review()->LaunchReviewFlow(*info,
                                                              [this](bool result) { EndReview(result); });
        });
}

// The result is logged at most; success and failure both free the flow for the next request.
void VornRating::EndReview(bool result)
{
    if (ShowLog)
        Log::I("", "Google Review flow ends, result: {0}", result);
    _rating = false;
}

void VornRating::SendEmail(const std::string& email, const std::string& subject, const std::string& body)
{
    // Defaults are chosen before escaping, so they are escaped too. An "&" in the body becomes
    // "%26" and cannot start another field of the link.
    std::string link = "mailto:" + email +
                       "?subject=" + EscapeUrl(subject.empty() ? GetDefaultMailTitle() : subject) +
                       "&body=" + EscapeUrl(body.empty() ? GetDefaultMailBody() : body);
    // The body names the user: the log shows the id masked.
    std::string shown = link;
    // The link holds the id in escaped form, so that form is searched for. An empty id must be
    // skipped: an empty search text matches everywhere and the loop would not end.
    if (std::string uid = EscapeUrl(ZEBConfig::ZEB_UID()); !uid.empty())
        for (size_t at = shown.find(uid); at != std::string::npos; at = shown.find(uid, at))
            shown.replace(at, uid.size(), Engine::SecretText::Mask(uid));
    Log::I("Send Emailto:" + shown);
    Platform::WebPlatform::UrlOpener()->OpenURL(link);
}

std::string VornRating::GetDefaultMailTitle() const
{
    return "Some suggestions for improving" + VornSettings::Instance().ProductName;
}

std::string VornRating::GetDefaultMailBody() const
{
    Platform::DesktopEnvironment::Kernel kernel = Platform::DesktopEnvironment::CurrentKernel();
    return "Please Enter your message here\n\n\n\n________\n\nPlease Do Not Modify This\n\nGame: " +
           VornSettings::Instance().ProductName + "\n\nModel: " + ZEBConfig::ZEB_MODEL() +
           "\n\nOS: " + kernel.sysname + " " + kernel.release + "\n\nUserId: " + ZEBConfig::ZEB_UID() +
           "\n\nVersion: " + ZEBConfig::ZEB_APP_VERSION() + "\n\n________";
}

// Works byte by byte, so a UTF-8 "é" becomes "%C3%A9" and a line break "%0A". The unsigned char
// matters: std::isalnum is undefined for negative values.
std::string VornRating::EscapeUrl(std::string_view text)
{
    std::string out;
    for (unsigned char c : text)
    {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~')
            out += static_cast<char>(c);
        else
            out += fmt::format("%{:02X}", c);
    }
    return out;
}
} // namespace Vorn
