#pragma once

namespace Engine
{
// Registers the widget and stand-in component types (Toggle, ToggleGroup, Slider, InputField,
// Dropdown, ScrollRect, the layout groups, ContentSizeFitter, LayoutElement, ObjectPool,
// SkeletonAnimation, VideoPlayer, UIParticle, RecyclingScrollList, PageScroller, EventTrigger) with their
// template fields, and hooks the tween engine and the layout pass into the frame loop.
void RegisterWidgetComponents();
} // namespace Engine
