/*
 * Draws the cheat windows and sends clicks on them to the window logic. CreateWindowUI makes the
 * logic object, hands it to the caller and keeps only a weak reference, while that object knows
 * the view as its drawer until the view is destroyed. Start hides the template objects and wires
 * the fixed buttons; category buttons and task rows are then copies of those templates, switched
 * on when cloned. The main window adds the rows, the level window one more button.
 */
#include "Cheat/View/CheatWindowView.h"

#include "Cheat/CheatTask.h"
#include "Cheat/View/CheatControlView.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Instantiate.h"
#include "Engine/Core/RectTransform.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Layout/GridLayoutGroup.h"
#include "Engine/UI/Text.h"

namespace VornFramework
{
namespace
{
Engine::Color ToColor(const CheatWindowUIBase::Color& c)
{
    return {c.r, c.g, c.b, c.a};
}

// A copy of a template object of the window, shown, under parent.
Engine::GameObject* Clone(const Engine::GameObject& original, Engine::GameObject* parent)
{
    Engine::GameObject* copy = Engine::Instantiate(original, parent);
    copy->SetActive(true);
    copy->GetTransform()->SetLocalScale(Engine::Vector3::One());
    return copy;
}

template <class C> C* ComponentAt(const Engine::GameObject& object, const char* path)
{
    Engine::GameObject* child = object.Find(path);
    return child != nullptr ? child->GetComponent<C>() : nullptr;
}
} // namespace

// The derived view chooses the concrete logic class through MakeWindowUI. The caller must keep the
// returned pointer: this view does not, and once the object is gone, clicks and
// DrawCategoryButtons do nothing.
std::shared_ptr<CheatWindowUIBase> CheatWindowView::CreateWindowUI()
{
    std::shared_ptr<CheatWindowUIBase> ui = MakeWindowUI();
    ui->SetDrawer(this);
    _ui = ui;
    return ui;
}

void CheatWindowView::Start()
{
    if (Engine::Button* template_ = ButtonCategoryTemplate.Get())
        template_->GetGameObject()->SetActive(false);
    // The listener takes a handle rather than this, so a click that arrives after the view or its
    // logic object is gone is ignored.
    if (Engine::Button* close = ButtonClose.Get())
        close->OnClick().AddListener(
            [self = GetHandle<CheatWindowView>()]
            {
                if (CheatWindowView* view = self.Get())
                    if (auto ui = view->WindowUI())
                        ui->ClickClose();
            });
}

void CheatWindowView::OnDestroy()
{
    // The logic object may have been given another drawer since; only a link that still points to
    // this view is cut, so the newer one stays.
    if (auto ui = _ui.lock(); ui && ui->Drawer() == this)
        ui->SetDrawer(nullptr);
}

void CheatWindowView::DrawCategoryButtons()
{
    auto ui = _ui.lock();
    const Engine::Button* template_ = ButtonCategoryTemplate.Get();
    if (!ui || template_ == nullptr)
        return;
    for (const auto& [name, color] : ui->CategoryButtons())
    {
        // A new name inserts an empty handle here, and a handle whose button no longer exists
        // tests the same, so both cases build a button. A category already drawn keeps its button
        // and only takes the new colour below.
        Engine::Handle<Engine::Button>& button = _categoryButtonDict[name];
        if (!button)
        {
            // Without a category parent the copy is placed beside the template.
            Engine::GameObject* parent = CheatCategoryParent.Get();
            Engine::GameObject* copy =
                Clone(*template_->GetGameObject(),
                      parent != nullptr ? parent : template_->GetGameObject()->Parent());
            if (auto* text = ComponentAt<Engine::Text>(*copy, "_text"))
                text->SetText(name);
            button = Engine::MakeHandle(copy->GetComponent<Engine::Button>());
            if (Engine::Button* pressed = button.Get())
                pressed->OnClick().AddListener(
                    [weak = _ui, category = name]
                    {
                        if (auto window = weak.lock())
                            window->ClickCategory(category);
                    });
        }
        if (Engine::Button* shown = button.Get())
            if (auto* bg = ComponentAt<Engine::Image>(*shown->GetGameObject(), "_bg"))
                bg->SetColor(ToColor(color));
    }
}

// Null both for a category never drawn and for one whose button is gone.
Engine::Button* CheatWindowView::CategoryButton(const std::string& category) const
{
    auto found = _categoryButtonDict.find(category);
    return found == _categoryButtonDict.end() ? nullptr : found->second.Get();
}

std::shared_ptr<CheatWindowUIBase> MainWindowView::MakeWindowUI()
{
    return std::make_shared<MainWindowUI>();
}

// The base Start has to run too: it hides the category template and wires the close button.
void MainWindowView::Start()
{
    CheatWindowView::Start();
    for (const auto* template_ : {&CheatTaskTemplate, &InputTemplate, &SliderTemplate, &ButtonTemplate,
                                  &LabelTemplate, &DropDownTemplate, &ToggleTemplate})
        if (Engine::GameObject* object = template_->Get())
            object->SetActive(false);
    // Each row spans the screen.
    Engine::GridLayoutGroup* grid = GridCheatTaskContent.Get();
    // The background image serves as the way to the canvas. The width comes from the root canvas,
    // the height stays the grid's: a root 1920 wide and cells of 100 by 80 give cells of 1920 by
    // 80. If a link of this chain is missing, the cell size is left alone.
    const Engine::Image* background = ImageBackGround.Get();
    const Engine::Canvas* canvas =
        background != nullptr ? background->GetComponentInParent<Engine::Canvas>() : nullptr;
    if (grid != nullptr && canvas != nullptr && canvas->RootCanvas() != nullptr)
        grid->SetCellSize(
            {canvas->RootCanvas()->GetGameObject()->GetRectTransform()->Size().x, grid->CellSize().y});
}

void MainWindowView::ClearRows()
{
    for (const auto& row : _taskGoList)
        if (Engine::GameObject* object = row.Get())
            Engine::GameObject::Destroy(object);
    // Emptied together with the objects, so that Rows and the next drawing start from nothing.
    _taskGoList.clear();
}

// Null stands for a type without a widget as well as for a template that is not set; DrawRow
// treats both alike.
Engine::GameObject* MainWindowView::TemplateOf(CheatObject::EType type) const
{
    switch (type)
    {
    case CheatObject::EType::Label:
        return LabelTemplate.Get();
    case CheatObject::EType::Button:
        return ButtonTemplate.Get();
    case CheatObject::EType::Input:
        return InputTemplate.Get();
    case CheatObject::EType::Slider:
        return SliderTemplate.Get();
    case CheatObject::EType::DropDown:
        return DropDownTemplate.Get();
    case CheatObject::EType::Toggle:
        return ToggleTemplate.Get();
    case CheatObject::EType::None:
        break;
    }
    return nullptr;
}

// The task must not be null. Rows are appended in call order, and the index serves only for the
// striping.
void MainWindowView::DrawRow(size_t index, const std::shared_ptr<CheatTask>& task)
{
    const Engine::GameObject* rowTemplate = CheatTaskTemplate.Get();
    Engine::GameObject* parent = CheatTaskParent.Get();
    if (rowTemplate == nullptr || parent == nullptr)
    {
        // With nowhere to draw, the controls still get their SetControl call, only without a fill
        // callback, as there is no widget to fill.
        for (const auto& control : task->CheatObjList())
            control->SetControl();
        return;
    }
    Engine::GameObject* row = Clone(*rowTemplate, parent);
    _taskGoList.push_back(row->GetHandle());
    // The stripe shows on rows 0, 2, 4 and is hidden on 1, 3, 5, so neighbouring rows can be told
    // apart.
    if (Engine::GameObject* stripe = row->Find("_bg"))
        stripe->SetActive(index % 2 == 0);
    if (auto* title = ComponentAt<Engine::Text>(*row, "_title"))
        title->SetText(task->Title());
    Engine::GameObject* controls = row->Find("CheatObjects");
    const auto& list = task->CheatObjList();
    for (size_t i = 0; i < list.size(); ++i)
    {
        const Engine::GameObject* controlTemplate = TemplateOf(list[i]->Type());
        // One control without a template does not stop the row. The others keep their place in the
        // list as index: with label, button and toggle and no button template, the toggle is still
        // bound as 2, which its listener needs to find it.
        if (controlTemplate == nullptr || controls == nullptr)
        {
            list[i]->SetControl();
            continue;
        }
        BindCheatControl(task, i, *Clone(*controlTemplate, controls));
    }
}

// Rows already gone are left out, so a position in the result can differ from the index a row was
// drawn with.
std::vector<Engine::GameObject*> MainWindowView::Rows() const
{
    std::vector<Engine::GameObject*> rows;
    for (const auto& row : _taskGoList)
        if (Engine::GameObject* object = row.Get())
            rows.push_back(object);
    return rows;
}

std::shared_ptr<CheatWindowUIBase> LevelWindowView::MakeWindowUI()
{
    return std::make_shared<LevelWindow>();
}

void LevelWindowView::Start()
{
    CheatWindowView::Start();
    if (Engine::Button* autoMatch = BtnAutoMatch.Get())
        autoMatch->OnClick().AddListener(
            [self = GetHandle<LevelWindowView>()]
            {
                LevelWindowView* view = self.Get();
                // A vanished view or logic object turns into a null pointer, which the cast passes
                // on, so the click is dropped.
                if (auto level = std::dynamic_pointer_cast<LevelWindow>(view ? view->WindowUI() : nullptr))
                    level->ClickAutoMatch();
            });
}
} // namespace VornFramework
