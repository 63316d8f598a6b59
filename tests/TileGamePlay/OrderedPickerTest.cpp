#include "TileGamePlay/OrderedPicker.h"

#include <gtest/gtest.h>
#include <random>
#include <vector>

namespace
{
using TileGamePlay::OrderedPicker;

// Takes by position must give what erasing from a vector gives, across word edges and with
// words emptied on the way.
TEST(OrderedPickerTest, TakesAsErasingFromAVectorWould)
{
    std::mt19937 random(5);
    OrderedPicker picker;
    for (size_t count : {1u, 8u, 63u, 64u, 65u, 130u, 1000u})
    {
        SCOPED_TRACE(count);
        std::vector<size_t> items(count);
        for (size_t i = 0; i < count; ++i)
            items[i] = i;
        picker.Reset(count);
        // Most of them, leaving a few for the walk over what is left.
        while (items.size() > count / 4)
        {
            const size_t position = random() % items.size();
            ASSERT_EQ(picker.Take(position), items[position]);
            items.erase(items.begin() + static_cast<std::ptrdiff_t>(position));
            ASSERT_EQ(picker.Left(), static_cast<int32_t>(items.size()));
        }
        std::vector<size_t> left;
        picker.ForEachLeft([&](size_t index) { left.push_back(index); });
        EXPECT_EQ(left, items);
    }
}
} // namespace
