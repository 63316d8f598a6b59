#pragma once

#include <string>
#include <string_view>
#include <vector>

// Mail links for the feedback and contact mails, opened in the player's mail app.
class RateMailUtil
{
public:
    // "mailto:" with the addresses joined by ",", then the escaped subject and body; true when the
    // system took the link.
    static bool SendMailByMailApp(const std::vector<std::string>& toEmails, std::string_view subject,
                                  std::string_view body);
    // The settings' contact mail to the support addresses: no typed text, only the footer.
    static constexpr const char* ContactMailSubject = "Quorvelantix";
    static bool SendContactMail();
    // Percent-encodes the UTF-8 text as for a URL query, a space as "%20".
    static std::string EscapeURL(std::string_view text);

    // What the support team needs under the player's own text.
    struct FeedbackFooter
    {
        std::string userId;
        std::string version;
        // Sent masked to its first and last four characters: it signs the player in.
        std::string deviceId;
        std::string country;
        std::string language;
    };
    // The typed text, three empty lines, a rule and the footer lines, each ended by "\n".
    static std::string BuildFeedbackBody(std::string_view typedText, const FeedbackFooter& footer);
    // The same without the typed text: three empty lines, the rule and the footer lines.
    static std::string BuildContactBody(const FeedbackFooter& footer);
    // The footer of this device and player.
    static FeedbackFooter CurrentFooter();
};
