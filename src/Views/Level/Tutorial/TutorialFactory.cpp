/*
 * Picks the script class by level number and initialises it before passing ownership to the
 * caller. The script keeps plain pointers to both views, so they must stay alive for as long as it
 * uses them.
 */
#include "Views/Level/Tutorial/TutorialFactory.h"

#include "Views/Level/Tutorial/FirstLevelTutorial.h"
#include "Views/Level/Tutorial/LevelTutorials.h"

namespace TileGamePlay
{
std::unique_ptr<Tutorial> TutorialFactory::CreateTutorial(int32_t level, ITutorialLevelView& levelView,
                                                          BoardView& boardView)
{
    std::unique_ptr<Tutorial> tutorial;
    switch (level)
    {
    case 1:
        tutorial = std::make_unique<FirstLevelTutorial>();
        break;
    case 2:
        tutorial = std::make_unique<SecondLevelTutorial>();
        break;
    case 3:
        tutorial = std::make_unique<ThirdLevelTutorial>();
        break;
    case 4:
        tutorial = std::make_unique<ForthLevelTutorial>();
        break;
    default:
        // Leaves before InitTutorial, as there is no script to initialise.
        return nullptr;
    }
    tutorial->InitTutorial(levelView, boardView);
    return tutorial;
}
} // namespace TileGamePlay
