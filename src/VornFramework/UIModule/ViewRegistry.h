#pragma once

#include "VornFramework/UIModule/ViewAttribute.h"

#include <string_view>
#include <vector>

namespace VornFramework::UIModule
{
// Every view class of the game with its registration, in the one fixed order the pre-caching
// walks. The classes themselves live with their screens; a class is matched to its entry by its
// full name (TypeName::Dotted).
class ViewRegistry
{
public:
    static const std::vector<ViewAttribute>& Views();
    // The entry of a class, or null.
    static const ViewAttribute* Find(std::string_view viewType);

    // Replaces the table (tools and tests with views of their own); Reset goes back to the
    // game's table.
    static void SetViews(std::vector<ViewAttribute> views);
    static void Reset();
};
} // namespace VornFramework::UIModule
