#pragma once

#include "Engine/Core/Behaviour.h"

#include <string>

class EventLanguageChange;

namespace VornFramework
{
// A label of a template whose words are a term of the localisation tables: it shows the term's
// text in the game language on the Text beside it, and again after every language change.
class ILText : public Engine::Behaviour
{
public:
    const std::string& TermKey() const { return _termKey; }
    // Shows the new term at once while enabled.
    void SetTermKey(std::string termKey);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnLanguageChange(const EventLanguageChange& e);
    void Refresh();

    std::string _termKey;
    bool _subscribed = false;
    bool _reportedNoText = false;
};

// Registers the localisation layer's template components ("ILText", field "termKey").
void RegisterILComponents();
} // namespace VornFramework
