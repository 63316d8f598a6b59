#pragma once

#include "Engine/Core/ComponentRegistry.h"
#include "Engine/Core/TemplateContext.h"
#include "VornFramework/UIModule/ViewBase.h"

#include <nlohmann/json.hpp>

// Registers a view class by name: the fields every view has, then its own.
template <typename View, typename Fields> void RegisterView(const char* name, Fields fields)
{
    Engine::ComponentRegistry::Register<View>(
        name,
        [fields](View& view, const nlohmann::json& j, const Engine::TemplateContext& c)
        {
            VornFramework::UIModule::ViewBase::ReadFields(view, j, c);
            fields(view, j, c);
        });
}
