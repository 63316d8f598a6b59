#pragma once

#include "Engine/Core/Handle.h"
#include "Engine/UI/Text.h"
#include "VornFramework/UIModule/ViewData.h"

#include <memory>
#include <string>

// The text of the tutorial tip overlay.
class TutorialTipViewData : public VornFramework::UIModule::ViewData
{
public:
    explicit TutorialTipViewData(std::string tip) : Tip(std::move(tip)) {}
    std::string Tip;
};

// The text of the tutorial message with its OK button.
class TutorialConfirmViewData : public VornFramework::UIModule::ViewData
{
public:
    explicit TutorialConfirmViewData(std::string tip) : Tip(std::move(tip)) {}
    std::string Tip;
};

// Shows the data's tip when the data is of the view's own kind; any other leaves the text.
template <class Data>
void ShowTutorialText(const Engine::Handle<Engine::Text>& text,
                      const VornFramework::UIModule::ViewDataPtr& data)
{
    if (auto tip = std::dynamic_pointer_cast<Data>(data))
        if (Engine::Text* t = text.Get())
            t->SetText(tip->Tip);
}
