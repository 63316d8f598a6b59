#pragma once

#include <nlohmann/json_fwd.hpp>

namespace Engine
{
class Selectable;
class TemplateContext;

// Registers the UI component types (Canvas, Image, Text, Button, CanvasGroup, RectMask2D,
// SafeArea) with ComponentRegistry, with their template fields.
void RegisterUiComponents();

// The fields every selectable has (interactable, transition, targetGraphic, colors), for the
// template readers of other selectable widgets.
void ReadSelectable(Selectable& selectable, const nlohmann::json& j, const TemplateContext& context);
void WriteSelectable(const Selectable& selectable, nlohmann::json& j, const TemplateContext& context);
} // namespace Engine
