#pragma once

namespace Engine
{
// Registers the UI component types (Canvas, Image, Text, Button, CanvasGroup, RectMask2D,
// SafeArea) with ComponentRegistry, with their template fields.
void RegisterUiComponents();
} // namespace Engine
