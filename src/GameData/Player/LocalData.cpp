/*
 * Finds out whether this launch falls on a new local day by comparing today with the stored day,
 * and stores today if so. IsNewDayLogin is raised here but not lowered again.
 */
#include "GameData/Player/LocalData.h"

#include "Engine/Storage/PreferenceStore.h"

namespace VornFramework
{
namespace
{
bool SameDay(const Vorn::DateTime& a, const Vorn::DateTime& b)
{
    return a.Year() == b.Year() && a.Month() == b.Month() && a.Day() == b.Day();
}
} // namespace

void LocalData::InitLoginTime()
{
    std::string text = Engine::PreferenceStore::Default().GetString(KeyLoginTime);
    _loginTime = Vorn::DateTime();
    if (!text.empty())
    {
        if (auto stored = Vorn::DateTime::ParseStampText(text, Vorn::EDateTimeKind::Local))
            _loginTime = stored->Date();
    }
    // The device clock's local day (the developer clock offset does not move it).
    Vorn::DateTime today = Vorn::DateTime::Now().Date();
    // A first launch, with nothing stored, counts as a new day; another launch on the same day
    // writes nothing.
    if (!SameDay(today, _loginTime))
    {
        IsNewDayLogin = true;
        SetLoginTime(today);
    }
}

void LocalData::SetLoginTime(const Vorn::DateTime& value)
{
    _loginTime = value;
    Engine::PreferenceStore::Default().SetString(KeyLoginTime, value.ToStampText());
}
} // namespace VornFramework
