#pragma once

#include "Views/Level/Tutorial/Tutorial.h"

#include <cstdint>
#include <memory>

namespace TileGamePlay
{
// The teaching script of a level, already initialised: levels 1 to 4 have one, others none.
class TutorialFactory
{
public:
    static std::unique_ptr<Tutorial> CreateTutorial(int32_t level, ITutorialLevelView& levelView,
                                                    BoardView& boardView);
};
} // namespace TileGamePlay
