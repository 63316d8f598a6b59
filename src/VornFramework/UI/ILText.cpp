/*
 * Translates a stored term key and writes the result to the Text on the same object. Refresh is
 * the single path to the text, reached from a new key, from enabling and from a language change.
 * The event is listened to only between OnEnable and OnDisable, so a hidden label does no work and
 * catches up when it is enabled.
 */
#include "VornFramework/UI/ILText.h"

#include "Engine/Core/ComponentRegistry.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Debug.h"
#include "Engine/UI/Text.h"
#include "VornFramework/Event/EventMgr.h"
#include "VornFramework/Utils/TermTranslator.h"

#include <nlohmann/json.hpp>

namespace VornFramework
{
void ILText::SetTermKey(std::string termKey)
{
    _termKey = std::move(termKey);
    // A disabled label only stores the key; OnEnable shows it later.
    if (IsActiveAndEnabled())
        Refresh();
}

void ILText::OnEnable()
{
    // The language may have changed while the label was hidden.
    Refresh();
    EventMgr::Instance().AddListener<EventLanguageChange>(this, &ILText::OnLanguageChange);
    _subscribed = true;
}

void ILText::OnDisable()
{
    if (_subscribed)
        EventMgr::Instance().RemoveListener<EventLanguageChange>(this, &ILText::OnLanguageChange);
    _subscribed = false;
}

void ILText::OnLanguageChange(const EventLanguageChange&)
{
    Refresh();
}

void ILText::Refresh()
{
    // Without a key the text keeps the words it already has.
    if (_termKey.empty())
        return;
    Engine::Text* text = GetComponent<Engine::Text>();
    if (text == nullptr)
    {
        // Refresh can run many times, so the flag limits the warning to one per component.
        if (!_reportedNoText)
            Engine::Debug::LogWarning("[IL] \"" + GetGameObject()->Name() + "\" has a term (" + _termKey +
                                      ") but no Text to show it");
        _reportedNoText = true;
        return;
    }
    text->SetText(TermTranslator::Translate(_termKey));
}

void RegisterILComponents()
{
    Engine::ComponentRegistry::Register<ILText>("ILText",
                                                [](ILText& c, const nlohmann::json& j)
                                                {
                                                    // A template without the field leaves the key empty.
                                                    // A value that is present must be a string, or the
                                                    // JSON conversion throws.
                                                    if (auto key = j.find("termKey"); key != j.end())
                                                        c.SetTermKey(key->get<std::string>());
                                                });
}
} // namespace VornFramework
