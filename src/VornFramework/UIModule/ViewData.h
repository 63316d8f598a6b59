#pragma once

#include <memory>

namespace VornFramework::UIModule
{
// Base of the records handed to a view when it is shown; each view with data has its own
// record named after it (LevelViewData). A view reads its record with a dynamic cast.
class ViewData
{
public:
    virtual ~ViewData() = default;
};

using ViewDataPtr = std::shared_ptr<ViewData>;
} // namespace VornFramework::UIModule
