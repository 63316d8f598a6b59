#pragma once

// The template types of the reward popup and its cells, each once.
void RegisterRewardViewComponents();
