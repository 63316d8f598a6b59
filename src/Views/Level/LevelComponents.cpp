/*
 * Gathers the registration of the level's component types in one call; a new component type of
 * this screen gets its line here as well as its own Register.
 */
#include "Views/Level/LevelComponents.h"

#include "Views/Level/Board/BoardDrawing.h"
#include "Views/Level/Board/ButterFly.h"
#include "Views/Level/Board/DiamondHuntTileView.h"
#include "Views/Level/Board/LineItem.h"
#include "Views/Level/Board/MatchEffects.h"
#include "Views/Level/Board/RocketFirePosAdapter.h"
#include "Views/Level/Board/StarItem.h"
#include "Views/Level/Board/TileView.h"
#include "Views/Level/ComboTitleView.h"
#include "Views/Level/LevelBackgroundView.h"
#include "Views/Level/LevelView.h"
#include "Views/Level/PropButton.h"

namespace TileGamePlay
{
// Each class keeps its template name and field reader in its own static Register, as
// LevelBackgroundView does, so this list merely names the types.
void RegisterLevelComponents()
{
    LevelView::Register();
    ComboTitleView::Register();
    LevelBackgroundView::Register();
    PropButton::Register();
    BoardDrawing::Register();
    MatchEffects::Register();
    TileView::Register();
    DiamondHuntTileView::Register();
    RocketFirePosAdapter::Register();
    ButterFly::Register();
    LineItem::Register();
    StarItem::Register();
}
} // namespace TileGamePlay
