/*
 * Rewrites an address in two steps: it turns each "%2F" into a slash, then rebuilds the query from
 * the items whose key is protected.
 */
#include "Vorn.Runtime/Utils/CdnUrl.h"

#include <algorithm>

namespace Vorn
{
std::string FixCdnUrlParameter(std::string_view url, const std::vector<std::string>& protectedKeys)
{
    std::string text;
    text.reserve(url.size());
    for (size_t i = 0; i < url.size(); ++i)
    {
        // The match is case-sensitive, so "%2f" stays as it is.
        if (url.substr(i, 3) == "%2F")
        {
            text += '/';
            i += 2;
        }
        else
        {
            text += url[i];
        }
    }
    size_t question = text.find('?');
    if (question == std::string::npos)
        return text;
    std::string head = text.substr(0, question);
    size_t second = text.find('?', question + 1);
    // Text from a second '?' on is dropped.
    std::string query =
        text.substr(question + 1, second == std::string::npos ? std::string::npos : second - question - 1);

    std::string kept;
    size_t start = 0;
    while (start <= query.size())
    {
        size_t amp = query.find('&', start);
        std::string item = query.substr(start, amp == std::string::npos ? std::string::npos : amp - start);
        size_t equals = item.find('=');
        // With "generation" protected, "a=1&generation=5&b" keeps only "generation=5"; an item
        // without '=' is dropped whatever its name.
        if (equals != std::string::npos && std::find(protectedKeys.begin(), protectedKeys.end(),
                                                     item.substr(0, equals)) != protectedKeys.end())
        {
            if (!kept.empty())
                kept += "&";
            kept += item;
        }
        if (amp == std::string::npos)
            break;
        start = amp + 1;
    }
    // No '?' is left behind when nothing was kept.
    return kept.empty() ? head : head + "?" + kept;
}
} // namespace Vorn
