#pragma once

// Registers the home screen, its two tabs and the popups opened from it and from the
// tutorials (settings, guides) with their template fields.
void RegisterHomeComponents();
