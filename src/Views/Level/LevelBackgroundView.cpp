/*
 * Registers the background screen with the component registry under its template name; ViewBase's
 * own fields are all it reads.
 */
#include "Views/Level/LevelBackgroundView.h"

#include "Engine/Core/ComponentRegistry.h"

void LevelBackgroundView::Register()
{
    Engine::ComponentRegistry::Register<LevelBackgroundView>(
        "LevelBackgroundView",
        [](LevelBackgroundView& view, const nlohmann::json& json, const Engine::TemplateContext& context)
        { ViewBase::ReadFields(view, json, context); });
}
