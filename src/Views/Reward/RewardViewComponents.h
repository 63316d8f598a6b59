#pragma once

// The template types of the reward popup and its cells, the chest screen and the chest popup.
void RegisterRewardViewComponents();
