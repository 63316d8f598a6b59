#pragma once

#include "Vorn.Runtime/Utils/Singleton.h"

#include <string>
#include <string_view>

namespace Vorn
{
// The store's in-app review flow (one at a time) and the feedback mail. Main thread.
class VornRating : public Singleton<VornRating>
{
public:
    static inline bool ShowLog = false;

    static void ShowRating();
    static void SetEmailFeedback(const std::string& email, const std::string& subject,
                                 const std::string& body);

    // Opens "mailto:<email>?subject=...&body=..."; an empty subject or body is the default one.
    void SendEmail(const std::string& email, const std::string& subject, const std::string& body);
    std::string GetDefaultMailTitle() const;
    std::string GetDefaultMailBody() const;
    // Percent-escapes everything but letters, digits and "-_.~"; a space is "%20".
    static std::string EscapeUrl(std::string_view text);

    bool IsRating() const { return _rating; }
    // Tests: forget a flow in progress.
    void Reset() { _rating = false; }

private:
    friend class Singleton<VornRating>;
    VornRating() = default;

    void StartReview();
    void EndReview(bool result);

    bool _rating = false;
};
} // namespace Vorn
