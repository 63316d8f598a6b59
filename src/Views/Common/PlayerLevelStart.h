#pragma once

#include <functional>

// Starts the player's next level behind the curtain, as the home screen's Play and the chest
// screens' Next and Play do: at once for a player who bought no ads or when the pacing allows no
// interstitial, otherwise once the interstitial "level_new" has been dismissed.
// transitionInCallBack runs when the curtain has covered the screen.
class PlayerLevelStart
{
public:
    static void Play(std::function<void()> transitionInCallBack);
};
