/*
 * Scrolls a long list that keeps cell objects just for the rows in view, and checks which rows
 * exist, what they show and where the list stands. The test class is itself the list's data
 * source: the list asks it for the number, size and content of cells, and it asks the list back
 * for a cell made from a template. Tests compare a map of row number to label. Changing the count
 * takes effect after the data is reloaded.
 */
#include "Engine/UI/RecyclingScrollList.h"

#include "Engine/Core/ComponentRegistry.h"
#include "Engine/UI/IRecyclingListSource.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UiFixture.h"

#include <map>

namespace UiTest
{
using namespace Engine;

// A list of 34 cells of 100 units in a 300-unit view, the first and last from their own
// templates, every cell labelled with the number it shows.
class RecyclingScrollListTest : public UiFixture, public IRecyclingListSource
{
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        GameObject* canvas = MakeCanvas();
        GameObject* view = MakeImage(canvas, "List", 0, 0, 400, 300)->GetGameObject();
        scroll = view->AddComponent<ScrollRect>();
        scroll->SetHorizontal(false);
        scroll->SetContent(GameObject::Create("Content", view)->GetRectTransform());
        list = view->AddComponent<RecyclingScrollList>();
        middle = MakeRect(canvas, "Middle", 0, 0, 380, 10);
        middle->AddComponent<Text>();
        // The templates are real objects in the canvas, so they are switched off to keep them from
        // being shown themselves.
        middle->SetActive(false);
        edge = MakeRect(canvas, "Edge", 0, 0, 380, 10);
        edge->AddComponent<Text>();
        edge->SetActive(false);
        list->SetSource(this);
        // Comes last because loading calls back into this class, which needs both templates and
        // the list to be ready.
        list->ReloadData();
    }

    int GetCellCount(RecyclingScrollList&) override { return count; }
    // Decides the row height; the templates are made just 10 units high.
    float GetCellSize(RecyclingScrollList&, int) override { return 100.0f; }
    GameObject* GetCellView(RecyclingScrollList& l, int index) override
    {
        // The cell may be a recycled one that still carries another row's label, so the text is
        // set each time. With 34 rows, 0 and 33 use the edge template.
        GameObject* cell = l.GetCellView(index == 0 || index == count - 1 ? *edge : *middle);
        cell->GetComponent<Text>()->SetText(std::to_string(index));
        ++filled;
        return cell;
    }
    void RefreshCellView(RecyclingScrollList&, int index, GameObject* cell) override
    {
        // The prefix tells a refreshed cell from one filled by the method above.
        cell->GetComponent<Text>()->SetText("fresh " + std::to_string(index));
    }

    // Keyed by row, so comparisons do not depend on the order in which the list holds its cells.
    std::map<int, std::string> Shown() const
    {
        std::map<int, std::string> shown;
        for (const auto& [index, cell] : list->ActiveCells())
        {
            shown[index] = cell->GetComponent<Text>()->GetText();
        }
        return shown;
    }

    int count = 34;
    int filled = 0;
    ScrollRect* scroll = nullptr;
    RecyclingScrollList* list = nullptr;
    GameObject* middle = nullptr;
    GameObject* edge = nullptr;
};

TEST_F(RecyclingScrollListTest, OnlyCellsInSightExist)
{
    EXPECT_EQ(list->CellCount(), 34);
    EXPECT_FLOAT_EQ(scroll->Content()->Size().y, 3400.0f);
    EXPECT_EQ(Shown(), (std::map<int, std::string>{{0, "0"}, {1, "1"}, {2, "2"}}));
    const auto cells = list->ActiveCells();
    // Rows run downwards from the content's top, so row 1 sits at -100.
    EXPECT_FLOAT_EQ(cells[1].second->GetRectTransform()->AnchoredPosition().y, -100.0f);
}

TEST_F(RecyclingScrollListTest, JumpRecyclesAndReusesCellsOfTheSameTemplate)
{
    list->JumpToDataIndex(32); // 3200 would pass the end: the list stops at 3100
    EXPECT_FLOAT_EQ(list->ScrollPosition(), 3100.0f);
    EXPECT_EQ(Shown(), (std::map<int, std::string>{{31, "31"}, {32, "32"}, {33, "33"}}));
    // All three came from the bin: the two middle cells and the first cell's edge template.
    EXPECT_EQ(list->RecycledCount(), 0);
    int objects = 0;
    for (GameObject* child : scroll->Content()->GetGameObject()->Children())
    {
        (void)child;
        ++objects;
    }
    // Counting the content's children shows that no spare objects were created alongside the
    // reused ones.
    EXPECT_EQ(objects, 3);

    // The last argument is a fraction of the cell: row 10 starts at 1000, and half of 100 more
    // gives 1050. The view then reaches to 1350, touching four rows.
    list->JumpToDataIndex(10, 0.0f, 0.5f);
    EXPECT_FLOAT_EQ(list->ScrollPosition(), 1050.0f);
    EXPECT_EQ(Shown().size(), 4u); // 10 (half), 11, 12, 13 (half)
}

TEST_F(RecyclingScrollListTest, DraggingBringsNewCellsAndRefreshFillsThemAgain)
{
    Input::InjectDrag({540, 900}, {540, 1160}, 4);
    Step(6);
    // Ends any movement left over from the drag, so the rows in view stay the same while they are
    // refreshed and compared.
    scroll->StopMovement();
    Step();
    EXPECT_GT(list->ScrollPosition(), 100.0f);
    EXPECT_EQ(Shown().count(0), 0u);
    list->RefreshActiveCellViews();
    for (const auto& [index, text] : Shown())
    {
        EXPECT_EQ(text, "fresh " + std::to_string(index));
    }
    // Two rows take 200 units, less than the 300-unit view, so the scroll position has to fall
    // back to 0. The labels lose their prefix because reloading fills cells anew.
    count = 2;
    list->ReloadData();
    EXPECT_EQ(Shown(), (std::map<int, std::string>{{0, "0"}, {1, "1"}}));
    EXPECT_FLOAT_EQ(list->ScrollPosition(), 0.0f);
}
} // namespace UiTest
