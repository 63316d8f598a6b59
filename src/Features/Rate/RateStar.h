#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Handle.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Engine
{
class Button;
class Sprite;
} // namespace Engine

// A row of star buttons. Button i (from 0, in template order) gives i + 1 stars, or, in a
// right-to-left language, the row's count minus i; the lit stars start at the reading side.
class RateStar : public Engine::Behaviour
{
public:
    using StarCallBack = std::function<void(int32_t stars)>;

    // Clears every lit star, sets the buttons' tappable state and binds each to callBack with its
    // count in the current reading direction.
    void InitRateStar(StarCallBack callBack, bool interactable);
    // Lights n stars from the reading side and clears the others.
    void ChangeStarShow(int32_t n);
    void SetInteractable(bool interactable);
    // The count button i gives.
    int32_t StarCountOf(size_t index) const;

    bool Interactable = true;
    std::shared_ptr<Engine::Sprite> SpriteStarOn;
    std::vector<Engine::Handle<Engine::Button>> BtnStars;

private:
    bool _rightToLeft = false;
};
