#pragma once

// The template types of the rating prompt, each once.
void RegisterRateComponents();
