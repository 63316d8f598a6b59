/*
 * Builds mailto links and hands them to the platform's URL opener. The feedback and contact mails
 * share one footer: CurrentFooter collects the values and BuildContactBody lays them out.
 * SendMailByMailApp escapes subject and body as the last step, so callers pass plain text.
 */
#include "Features/Rate/RateMailUtil.h"

#include "Engine/Localisation/Localisation.h"
#include "Engine/SecretText.h"
#include "Features/Rate/RateManager.h"
#include "Platform/Web/WebPlatform.h"
#include "Vorn.Runtime/Identity/ZEBConfig.h"
#include "VornSDK/VornSDK.h"

#include <fmt/format.h>

bool RateMailUtil::SendMailByMailApp(const std::vector<std::string>& toEmails, std::string_view subject,
                                     std::string_view body)
{
    std::string url = "mailto:";
    for (size_t i = 0; i < toEmails.size(); ++i)
    {
        if (i > 0)
            url += ",";
        url += toEmails[i];
    }
    // Escaping keeps a "&" in the typed text from ending the body early: it becomes "%26", and a
    // line break "%0A".
    url += "?subject=" + EscapeURL(subject) + "&body=" + EscapeURL(body);
    return Platform::WebPlatform::UrlOpener()->OpenURL(url);
}

bool RateMailUtil::SendContactMail()
{
    return SendMailByMailApp(RateManager::SupportEmails, ContactMailSubject,
                             BuildContactBody(CurrentFooter()));
}

std::string RateMailUtil::EscapeURL(std::string_view text)
{
    std::string out;
    // A byte grows to three characters at most, so the string needs no second allocation.
    out.reserve(text.size() * 3);
    // Unsigned, so UTF-8 bytes above 127 print as two hex digits: "é" is C3 A9 and becomes
    // "%C3%A9".
    for (unsigned char c : text)
    {
        const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                                c == '-' || c == '_' || c == '.' || c == '~';
        if (unreserved)
            out += static_cast<char>(c);
        else
            out += fmt::format("%{:02X}", c);
    }
    return out;
}

std::string RateMailUtil::BuildFeedbackBody(std::string_view typedText, const FeedbackFooter& footer)
{
    std::string body(typedText);
    // Ends the typed line; the three line breaks that open the contact body then give the three
    // empty lines.
    body += "\n";
    return body + BuildContactBody(footer);
}

std::string RateMailUtil::BuildContactBody(const FeedbackFooter& footer)
{
    std::string body = "\n\n\n--------------------\n";
    body += "USER_ID:" + (footer.userId.empty() ? std::string("null") : footer.userId) + "\n";
    body += "VERSION:" + footer.version + "\n";
    body += "DEVICEID:" + Engine::SecretText::MaskEnds(footer.deviceId) + "\n";
    body += "COUNTRY:" + footer.country + "\n";
    body += "LANGUAGE:" + footer.language + "\n";
    return body;
}

RateMailUtil::FeedbackFooter RateMailUtil::CurrentFooter()
{
    FeedbackFooter footer;
    footer.userId = Vorn::ZEBConfig::ZEB_UID();
    footer.version = Vorn::VornSDK::AppVersion();
    footer.deviceId = Vorn::ZEBConfig::ZEB_DEVICE_ID();
    footer.country = Vorn::ZEBConfig::GetCountryCode();
    footer.language = Engine::Localisation::Default().CurrentLanguageCode();
    return footer;
}
