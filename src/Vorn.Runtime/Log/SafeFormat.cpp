#include "Vorn.Runtime/Log/SafeFormat.h"

namespace Vorn::Detail
{
std::string VFormatOrRaw(std::string_view text, fmt::format_args args) noexcept
{
    try
    {
        return fmt::vformat(fmt::string_view(text.data(), text.size()), args);
    }
    catch (...)
    {
        // A stray brace in a message must never cost the message: keep it as written.
        try
        {
            return std::string(text);
        }
        catch (...)
        {
            return {};
        }
    }
}
} // namespace Vorn::Detail
