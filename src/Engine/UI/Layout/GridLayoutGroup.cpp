#include "Engine/UI/Layout/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace Engine
{
namespace
{
int CeilDiv(int a, int b)
{
    return b <= 0 ? a : (a + b - 1) / b;
}
} // namespace

int GridLayoutGroup::CountAlong(int axis) const
{
    // How many cells fit across the group's current size.
    const float cell = axis == 0 ? _cellSize.x : _cellSize.y;
    const float gap = axis == 0 ? _spacing.x : _spacing.y;
    if (cell + gap <= 0.0f)
    {
        return INT_MAX;
    }
    const float size = axis == 0 ? RectSize().x : RectSize().y;
    const float padding = axis == 0 ? Padding().Horizontal() : Padding().Vertical();
    return std::max(1, static_cast<int>(std::floor((size - padding + gap + 0.001f) / (cell + gap))));
}

void GridLayoutGroup::CellCounts(int childCount, int& columns, int& rows) const
{
    int countX = 1;
    int countY = 1;
    switch (_constraint)
    {
    case EGridConstraint::FixedColumnCount:
        countX = _constraintCount;
        countY = std::max(1, CeilDiv(childCount, countX));
        break;
    case EGridConstraint::FixedRowCount:
        countY = _constraintCount;
        countX = std::max(1, CeilDiv(childCount, countY));
        break;
    case EGridConstraint::Flexible:
        countX = CountAlong(0);
        countY = CountAlong(1);
        break;
    }
    const int n = std::max(1, childCount);
    if (_startAxis == EAxis::Horizontal)
    {
        columns = std::clamp(countX, 1, n);
        rows = std::clamp(countY, 1, std::max(1, CeilDiv(childCount, countX)));
    }
    else
    {
        rows = std::clamp(countY, 1, n);
        columns = std::clamp(countX, 1, std::max(1, CeilDiv(childCount, countY)));
    }
}

float GridLayoutGroup::MinSize(int axis) const
{
    return Extent(axis, false);
}

float GridLayoutGroup::PreferredSize(int axis) const
{
    return Extent(axis, true);
}

float GridLayoutGroup::Extent(int axis, bool preferred) const
{
    const int n = static_cast<int>(LayoutChildren().size());
    int count = 1;
    if (axis == 0)
    {
        switch (_constraint)
        {
        case EGridConstraint::FixedColumnCount:
            count = _constraintCount;
            break;
        case EGridConstraint::FixedRowCount:
            count = CeilDiv(n, _constraintCount);
            break;
        case EGridConstraint::Flexible:
            // Any width will do; a square block is the preference.
            count = preferred ? static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n)))) : 1;
            break;
        }
    }
    else
    {
        switch (_constraint)
        {
        case EGridConstraint::FixedColumnCount:
            count = CeilDiv(n, _constraintCount);
            break;
        case EGridConstraint::FixedRowCount:
            count = _constraintCount;
            break;
        case EGridConstraint::Flexible:
            count = CeilDiv(n, CountAlong(0));
            break;
        }
    }
    const float cell = axis == 0 ? _cellSize.x : _cellSize.y;
    const float gap = axis == 0 ? _spacing.x : _spacing.y;
    const float padding = axis == 0 ? Padding().Horizontal() : Padding().Vertical();
    return padding + std::max(0.0f, (cell + gap) * static_cast<float>(count) - gap);
}

void GridLayoutGroup::ApplyLayout()
{
    const auto children = LayoutChildren();
    const int n = static_cast<int>(children.size());
    if (n == 0)
    {
        return;
    }
    int columns = 1;
    int rows = 1;
    CellCounts(n, columns, rows);
    const int perLine = _startAxis == EAxis::Horizontal ? columns : rows;
    const float requiredX =
        static_cast<float>(columns) * _cellSize.x + static_cast<float>(columns - 1) * _spacing.x;
    const float requiredY =
        static_cast<float>(rows) * _cellSize.y + static_cast<float>(rows - 1) * _spacing.y;
    const float startX = StartOffset(0, requiredX);
    const float startY = StartOffset(1, requiredY);
    const bool fromRight = _startCorner == EGridCorner::UpperRight || _startCorner == EGridCorner::LowerRight;
    const bool fromBottom = _startCorner == EGridCorner::LowerLeft || _startCorner == EGridCorner::LowerRight;
    for (int i = 0; i < n; ++i)
    {
        int x = _startAxis == EAxis::Horizontal ? i % perLine : i / perLine;
        int y = _startAxis == EAxis::Horizontal ? i / perLine : i % perLine;
        if (fromRight)
        {
            x = columns - 1 - x;
        }
        if (fromBottom)
        {
            y = rows - 1 - y;
        }
        SetChildAlongAxis(children[static_cast<size_t>(i)], 0,
                          startX + (_cellSize.x + _spacing.x) * static_cast<float>(x), _cellSize.x);
        SetChildAlongAxis(children[static_cast<size_t>(i)], 1,
                          startY + (_cellSize.y + _spacing.y) * static_cast<float>(y), _cellSize.y);
    }
}
} // namespace Engine
