#include "Vorn.Runtime/Cloud/FirebaseUtil.h"

#include "Vorn.Runtime/Analytics/Analytics.h"
#include "Vorn.Runtime/Cloud/Internal/FirebaseState.h"
#include "Vorn.Runtime/Log/Log.h"
#include "Vorn.Runtime/RemoteConfig/RemoteConfigPlatform.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdlib>

namespace Vorn
{
namespace
{
using Detail::State;

constexpr int64_t kCacheSeconds = 12 * 3600;

std::string Text(const std::string& key)
{
    return RemoteConfigPlatform::Service()->GetValue(key).text;
}

template <class T> bool ParseNumber(const std::string& text, T& out)
{
    const char* begin = text.data();
    const char* end = text.data() + text.size();
    while (begin < end && std::isspace(static_cast<unsigned char>(*begin)))
        ++begin;
    auto [stop, error] = std::from_chars(begin, end, out);
    return error == std::errc() && stop == end && begin != end;
}

void GiveDefaults()
{
    auto& state = State();
    std::map<std::string, std::string> texts;
    for (const auto& [key, value] : state.defaults)
        texts[key] = RemoteDefaults::ToText(value);
    // Nothing to give: the platform keeps the defaults others gave it.
    if (texts.empty())
        return;
    Detail::Guarded([&] { RemoteConfigPlatform::Service()->SetDefaults(std::move(texts)); });
}

void Fetch();

void OnFetched(Platform::ERemoteTaskStatus status)
{
    auto service = RemoteConfigPlatform::Service();
    if (status != Platform::ERemoteTaskStatus::RanToCompletion ||
        service->LastFetchStatus() != Platform::ERemoteFetchStatus::Success)
    {
        Log::E(FirebaseUtil::TAG, "Firebase RemoteConfig Fetch Failure");
        Detail::After(FirebaseUtil::RetryWaitSeconds, Fetch);
        return;
    }
    State().fetchSuccess = true;
    service->Activate({});
    auto handlers = State().fetchHandlers;
    for (const auto& [id, handler] : handlers)
        Detail::Guarded(handler);
}

void Fetch()
{
    int64_t cacheSeconds = Analytics::IsDebug() ? 0 : kCacheSeconds;
    RemoteConfigPlatform::Service()->Fetch(cacheSeconds,
                                           [](Platform::ERemoteTaskStatus status, const std::string&)
                                           { Detail::PostToMain([status] { OnFetched(status); }); });
}
} // namespace

namespace Detail
{
void StartRemoteConfig()
{
    auto handlers = State().defaultsHandlers;
    for (const auto& [id, handler] : handlers)
        Guarded([&] { handler(State().defaults); });
    GiveDefaults();
    Fetch();
}
} // namespace Detail

std::string FirebaseUtil::GetRemoteStringValue(const std::string& key)
{
    return Text(key);
}

int64_t FirebaseUtil::GetRemoteLongValue(const std::string& key)
{
    int64_t value = 0;
    return ParseNumber(Text(key), value) ? value : 0;
}

double FirebaseUtil::GetRemoteDoubleValue(const std::string& key)
{
    std::string text = Text(key);
    char* end = nullptr;
    double value = std::strtod(text.c_str(), &end);
    return !text.empty() && end == text.c_str() + text.size() ? value : 0.0;
}

bool FirebaseUtil::GetRemoteBooleanValue(const std::string& key)
{
    std::string text = Text(key);
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text == "1" || text == "true" || text == "t" || text == "yes" || text == "y" || text == "on";
}

int32_t FirebaseUtil::GetRemoteIntValue(const std::string& key)
{
    int32_t value = 0;
    if (ParseNumber(Text(key), value))
        return value;
    if (const RemoteDefaultValue* fallback = State().defaults.Find(key))
    {
        if (const auto* number = std::get_if<int32_t>(fallback))
            return *number;
        if (const auto* number = std::get_if<int64_t>(fallback))
            return static_cast<int32_t>(*number);
    }
    return -1;
}

float FirebaseUtil::GetRemoteFloatValue(const std::string& key)
{
    std::string text = Text(key);
    char* end = nullptr;
    float value = std::strtof(text.c_str(), &end);
    if (!text.empty() && end == text.c_str() + text.size())
        return value;
    if (const RemoteDefaultValue* fallback = State().defaults.Find(key))
    {
        if (const auto* number = std::get_if<float>(fallback))
            return *number;
        if (const auto* number = std::get_if<double>(fallback))
            return static_cast<float>(*number);
    }
    return -1.0f;
}

std::string FirebaseUtil::GetRemoteConfigText(const std::string& key)
{
    std::string text = Text(key);
    if (!text.empty())
        return text;
    const RemoteDefaultValue* fallback = State().defaults.Find(key);
    return fallback ? RemoteDefaults::ToText(*fallback) : std::string();
}

bool FirebaseUtil::HasRemoteKey(const std::string& key)
{
    auto keys = RemoteConfigPlatform::Service()->Keys();
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

bool FirebaseUtil::IsFetchSuccess()
{
    return State().fetchSuccess;
}

void FirebaseUtil::AppendDefaultValue(const std::string& key, RemoteDefaultValue value)
{
    State().defaults.Set(key, std::move(value));
    GiveDefaults();
}

int FirebaseUtil::AddOnSetDefaultParams(DefaultsHandler handler)
{
    int id = State().nextHandlerId++;
    State().defaultsHandlers.emplace(id, std::move(handler));
    return id;
}

void FirebaseUtil::RemoveOnSetDefaultParams(int id)
{
    State().defaultsHandlers.erase(id);
}

int FirebaseUtil::AddOnFetchRemoteSuccess(FetchSuccessHandler handler)
{
    int id = State().nextHandlerId++;
    State().fetchHandlers.emplace(id, std::move(handler));
    return id;
}

void FirebaseUtil::RemoveOnFetchRemoteSuccess(int id)
{
    State().fetchHandlers.erase(id);
}
} // namespace Vorn
