#pragma once

// The template readers of the two timed events' popups and widgets.
void RegisterEventViewComponents();
