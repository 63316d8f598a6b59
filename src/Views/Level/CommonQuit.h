#pragma once

#include "Engine/Core/Handle.h"
#include "Views/Level/QuitContentMono.h"

#include <vector>

namespace Engine
{
class Text;
}

class ItemView;

// The common warning: the stars and the collection-event pairs earned in this level.
class CommonQuit : public QuitContentMono
{
public:
    // One hunt pair of a type is two items.
    static constexpr int32_t HuntPairCount = 2;

    void RefreshCommonQuit(bool isQuit) override;

    Engine::Handle<Engine::Text> TxtWarn;
    // The first for the stars, one more for each hunt pair a level can hold.
    std::vector<Engine::Handle<ItemView>> RewardItemViews;
};
