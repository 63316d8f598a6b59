#pragma once

// Registers the home screen and its two tabs with their template fields.
void RegisterHomeComponents();
