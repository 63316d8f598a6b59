/*
 * Keeps the current game language and serves translations from the active localisation tables. At
 * launch InitGameLanguage maps the device's system language, or failing that its language code, to
 * a game language and passes it to ChangeLanguage, which updates the shared state, then the
 * tables, then the listeners. Translate reads those tables and falls back to English and then to
 * the key. The state is one unlocked static object, and a device source or test tables must be
 * handed in before the calls that should use them.
 */
#include "GameData/ILUtil.h"

#include "Engine/Assets/AssetCatalogue.h"
#include "Engine/Debug.h"
#include "Engine/Localisation/Localisation.h"
#include "GameData/IDeviceLanguageSource.h"
#include "Vorn.Runtime/Identity/ZEBConfig.h"
#include "VornFramework/Event/EventMgr.h"
#include "VornFramework/Utils/TermTranslator.h"

#include <fmt/core.h>
#include <set>
#include <utility>

namespace VornFramework
{
namespace
{
constexpr std::string_view kEnglishCode = "en";

struct State
{
    // The language in force until InitGameLanguage or ChangeLanguage sets another.
    ILLanguage current = ILLanguage::English;
    // Handed in by SetLocalisation and not owned; it must stay alive until replaced. Null means
    // the packaged tables.
    Engine::Localisation* tables = nullptr;
    // Set at the first load attempt, whether or not it found tables.
    bool packagedLoaded = false;
    std::shared_ptr<IDeviceLanguageSource> device;
    // "code|term" of every fallback already logged, so a screen redrawn each frame logs once.
    std::set<std::string, std::less<>> reportedMissing;
};

// Until the executable hands in its device: no system language, so the device plugin's code
// decides.
class DeviceCodeOnly : public IDeviceLanguageSource
{
public:
    ESystemLanguage SystemLanguage() override { return ESystemLanguage::Unknown; }
    std::string DeviceLanguageCode() override { return Vorn::ZEBConfig::ZEB_LANGUAGE(); }
};

State& GetState()
{
    // Created at the first call, so it does not depend on the order in which other static objects
    // are built.
    static State state;
    return state;
}

IDeviceLanguageSource& Device()
{
    State& state = GetState();
    // Created on demand, so setting the source to null brings the default back at the next call.
    if (!state.device)
        state.device = std::make_shared<DeviceCodeOnly>();
    return *state.device;
}

void ReportMissingOnce(std::string_view term, std::string_view code, bool englishFound)
{
    auto& reported = GetState().reportedMissing;
    std::string key = fmt::format("{}|{}", code, term);
    // insert reports false for a pair already in the set. "ko|theme/tip_apply" is logged once, and
    // the same term missing in Japanese is logged separately.
    if (!reported.insert(std::move(key)).second)
        return;
    if (englishFound)
        Engine::Debug::LogWarning(
            fmt::format("[IL] term \"{}\" has no {} text; the English text is shown", term, code));
    else
        Engine::Debug::LogWarning(fmt::format("[IL] term \"{}\" has no text; its key is shown", term));
}

// The game language of a system language of the same name, or nullopt for Unknown.
std::optional<ILLanguage> GameLanguageOf(ESystemLanguage system)
{
    using S = ESystemLanguage;
    using L = ILLanguage;
    // Enumerators are matched by name, never by casting, as the two enumerations are separate
    // types with their own values.
    switch (system)
    {
    case S::Afrikaans:
        return L::Afrikaans;
    case S::Arabic:
        return L::Arabic;
    case S::Basque:
        return L::Basque;
    case S::Belarusian:
        return L::Belarusian;
    case S::Bulgarian:
        return L::Bulgarian;
    case S::Catalan:
        return L::Catalan;
    case S::Czech:
        return L::Czech;
    case S::Danish:
        return L::Danish;
    case S::Dutch:
        return L::Dutch;
    case S::Estonian:
        return L::Estonian;
    case S::Finnish:
        return L::Finnish;
    case S::French:
        return L::French;
    case S::German:
        return L::German;
    case S::Greek:
        return L::Greek;
    case S::Hebrew:
        return L::Hebrew;
    case S::Hungarian:
        return L::Hungarian;
    case S::Icelandic:
        return L::Icelandic;
    case S::Indonesian:
        return L::Indonesian;
    case S::Italian:
        return L::Italian;
    case S::Japanese:
        return L::Japanese;
    case S::Korean:
        return L::Korean;
    case S::Latvian:
        return L::Latvian;
    case S::Lithuanian:
        return L::Lithuanian;
    case S::Norwegian:
        return L::Norwegian;
    case S::Polish:
        return L::Polish;
    case S::Portuguese:
        return L::Portuguese;
    case S::Romanian:
        return L::Romanian;
    case S::Russian:
        return L::Russian;
    case S::Slovak:
        return L::Slovak;
    case S::Slovenian:
        return L::Slovenian;
    case S::Spanish:
        return L::Spanish;
    case S::Swedish:
        return L::Swedish;
    case S::Thai:
        return L::Thai;
    case S::Turkish:
        return L::Turkish;
    case S::Ukrainian:
        return L::Ukrainian;
    case S::Vietnamese:
        return L::Vietnamese;
    // A Chinese without a stated script counts as Simplified.
    case S::Chinese:
    case S::ChineseSimplified:
        return L::Chinese;
    case S::ChineseTraditional:
        return L::ChineseTW;
    case S::SerboCroatian:
        return L::Serbian;
    // Kept apart from the default: nullopt makes InitGameLanguage try the device's language code,
    // while a known but unlisted language settles on English at once.
    case S::Unknown:
        return std::nullopt;
    default:
        return L::English;
    }
}
std::string CurrentCode()
{
    // A language value not in the map gives "en", so the tables are always handed a code.
    return std::string(ILUtil::GetLanguageCode(GetState().current).value_or(kEnglishCode));
}
} // namespace

ILLanguage ILUtil::CurrentLanguage()
{
    return GetState().current;
}

std::optional<std::string_view> ILUtil::GetLanguageCode(ILLanguage language)
{
    // A linear search; the position in the map is not tied to the enumerator's value.
    for (const auto& entry : LanguageCodeMap)
        if (entry.language == language)
            return entry.code;
    return std::nullopt;
}

std::string ILUtil::Translate(std::string_view termKey)
{
    Engine::Localisation& tables = LocalisationPackage();
    const std::string& code = tables.CurrentLanguageCode();
    // An empty text is a translation not written yet: it falls back like a missing one.
    if (auto text = tables.Translate(termKey); text && !text->empty())
        return *text;
    // When the current language is already English, a second lookup would give the same result and
    // is skipped.
    auto english = code == kEnglishCode ? std::nullopt : tables.Translate(termKey, kEnglishCode);
    bool found = english && !english->empty();
    ReportMissingOnce(termKey, code, found);
    // Showing the key, for example "iap/buy_fail", keeps the label from being blank and tells
    // which term is missing.
    return found ? *english : std::string(termKey);
}

void ILUtil::InitGameLanguage()
{
    // Template labels and countdown texts take their words from here from now on.
    TermTranslator::Set([](const std::string& termKey) { return Translate(termKey); });
    IDeviceLanguageSource& device = Device();
    ESystemLanguage system = device.SystemLanguage();
    Engine::Debug::LogError(fmt::format("Application.systemLanguage:{0}, ZEBConfig.ZEB_LANGUAGE:{1}",
                                        ToString(system), device.DeviceLanguageCode()));
    auto language = GameLanguageOf(system);
    // Only Unknown comes out empty. SetUnknownLanguage then does the whole switch, event included,
    // hence the return.
    if (!language)
    {
        SetUnknownLanguage();
        return;
    }
    ChangeLanguage(*language, true);
}

void ILUtil::ChangeLanguage(ILLanguage language, bool raiseEvent)
{
    // Set before the tables are touched: if LocalisationPackage loads the packaged ones now, it
    // takes their code from this value. The event comes last, so listeners that translate again
    // already get the new language. It is raised even when the language is the same as before.
    GetState().current = language;
    LocalisationPackage().SetCurrentLanguageCode(CurrentCode());
    if (raiseEvent)
        EventMgr::Instance().Raise<EventLanguageChange>(EventLanguageChange(language));
}

void ILUtil::SetUnknownLanguage()
{
    const std::string code = Device().DeviceLanguageCode();
    // Stays English when the device gives an empty or unlisted code.
    ILLanguage chosen = ILLanguage::English;
    // Exact match only: "ko" is Korean, "ko-KR" matches nothing and stays English.
    for (const auto& entry : LanguageCodeMap)
        if (entry.code == code)
        {
            chosen = entry.language;
            break;
        }
    ChangeLanguage(chosen, true);
}

bool ILUtil::CurrentIsRTLLanguage()
{
    // Asks the tables, which hold the code last set by ChangeLanguage, so the answer follows the
    // current language.
    return LocalisationPackage().IsRightToLeft();
}

Engine::Localisation& ILUtil::LocalisationPackage()
{
    State& state = GetState();
    // Tables handed in win, and the packaged ones are then not loaded at all.
    if (state.tables)
        return *state.tables;
    Engine::Localisation& packaged = Engine::Localisation::Default();
    if (!state.packagedLoaded)
    {
        // Marked before loading, so a failed load is logged once and not repeated at every
        // translation.
        state.packagedLoaded = true;
        if (packaged.LoadFromCatalogue(Engine::AssetCatalogue::Default()) == 0)
            Engine::Debug::LogError("[IL] no localisation table could be loaded; term keys are shown");
        // A language chosen before this first load has to be passed on now.
        packaged.SetCurrentLanguageCode(CurrentCode());
    }
    return packaged;
}

void ILUtil::SetLocalisation(Engine::Localisation* tables)
{
    State& state = GetState();
    state.tables = tables;
    // Terms missing from the old tables may exist in the new ones, so reporting starts afresh.
    state.reportedMissing.clear();
    // The new tables follow the game language; packaged ones not loaded yet take it when they load.
    if (tables || state.packagedLoaded)
        LocalisationPackage().SetCurrentLanguageCode(CurrentCode());
}

void ILUtil::SetDeviceLanguageSource(std::shared_ptr<IDeviceLanguageSource> source)
{
    // Does not choose the language again; the new source counts from the next InitGameLanguage or
    // SetUnknownLanguage.
    GetState().device = std::move(source);
}
} // namespace VornFramework
