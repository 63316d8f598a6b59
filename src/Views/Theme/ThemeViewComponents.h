#pragma once

// The theme lists' and theme pop-ups' component types, by the names their templates use.
void RegisterThemeComponents();
