#pragma once

#include "Engine/UI/Layout/LayoutGroup.h"

namespace Engine
{
enum class EGridCorner : uint8_t
{
    UpperLeft,
    UpperRight,
    LowerLeft,
    LowerRight,
};

enum class EGridConstraint : uint8_t
{
    Flexible, // as many columns (or rows) as fit
    FixedColumnCount,
    FixedRowCount,
};

// Children in cells of one size, filled row by row (or column by column) from a start corner.
class GridLayoutGroup final : public LayoutGroup
{
public:
    Vector2 CellSize() const { return _cellSize; }
    void SetCellSize(Vector2 size) { _cellSize = size; }
    Vector2 Spacing() const { return _spacing; }
    void SetSpacing(Vector2 spacing) { _spacing = spacing; }
    EGridCorner StartCorner() const { return _startCorner; }
    void SetStartCorner(EGridCorner corner) { _startCorner = corner; }
    // Horizontal fills a row before the next; vertical a column.
    EAxis StartAxis() const { return _startAxis; }
    void SetStartAxis(EAxis axis) { _startAxis = axis; }
    EGridConstraint Constraint() const { return _constraint; }
    void SetConstraint(EGridConstraint constraint) { _constraint = constraint; }
    int ConstraintCount() const { return _constraintCount; }
    void SetConstraintCount(int count) { _constraintCount = count < 1 ? 1 : count; }

    float MinSize(int axis) const override;
    float PreferredSize(int axis) const override;
    float FlexibleSize(int) const override { return 0.0f; }
    void ApplyLayout() override;

    // Columns and rows the children take with the group's current size.
    void CellCounts(int childCount, int& columns, int& rows) const;

private:
    int CountAlong(int axis) const;
    float Extent(int axis, bool preferred) const;

    Vector2 _cellSize{100.0f, 100.0f};
    Vector2 _spacing;
    EGridCorner _startCorner = EGridCorner::UpperLeft;
    EAxis _startAxis = EAxis::Horizontal;
    EGridConstraint _constraint = EGridConstraint::Flexible;
    int _constraintCount = 2;
};
} // namespace Engine
