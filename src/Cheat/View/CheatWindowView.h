#pragma once

#include "Cheat/CheatObject.h"
#include "Cheat/CheatWindowUIBase.h"
#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Handle.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Engine
{
class Button;
class GameObject;
class GridLayoutGroup;
class Image;
} // namespace Engine

namespace VornFramework
{
// The template half of a cheat window: it makes the window's logic (CreateWindowUI) and draws
// what that logic holds, the category bar and, for Main, the rows, and hands presses back.
class CheatWindowView : public Engine::Behaviour, public ICheatWindowDrawer
{
public:
    // Template fields.
    Engine::Handle<Engine::GameObject> CheatCategoryParent;
    Engine::Handle<Engine::GameObject> CheatTaskParent;
    Engine::Handle<Engine::Button> ButtonCategoryTemplate;
    Engine::Handle<Engine::Button> ButtonClose;

    // The window's logic, drawn by this view from now on.
    std::shared_ptr<CheatWindowUIBase> CreateWindowUI();
    std::shared_ptr<CheatWindowUIBase> WindowUI() const { return _ui.lock(); }

    void DrawCategoryButtons() override;
    // The bar's button of a category, or null.
    Engine::Button* CategoryButton(const std::string& category) const;

protected:
    virtual std::shared_ptr<CheatWindowUIBase> MakeWindowUI() = 0;
    void Start() override;
    void OnDestroy() override;

private:
    std::weak_ptr<CheatWindowUIBase> _ui;
    std::map<std::string, Engine::Handle<Engine::Button>> _categoryButtonDict;
};

// "MainWindowUI" in the template: the rows of the selected category, one row template per
// task and one control template per control kind.
class MainWindowView : public CheatWindowView
{
public:
    Engine::Handle<Engine::Image> ImageBackGround;
    Engine::Handle<Engine::GridLayoutGroup> GridCheatTaskContent;
    Engine::Handle<Engine::GameObject> CheatTaskTemplate;
    Engine::Handle<Engine::GameObject> InputTemplate;
    Engine::Handle<Engine::GameObject> SliderTemplate;
    Engine::Handle<Engine::GameObject> ButtonTemplate;
    Engine::Handle<Engine::GameObject> LabelTemplate;
    Engine::Handle<Engine::GameObject> DropDownTemplate;
    Engine::Handle<Engine::GameObject> ToggleTemplate;

    void ClearRows() override;
    void DrawRow(size_t index, const std::shared_ptr<CheatTask>& task) override;
    // The rows on screen, in order.
    std::vector<Engine::GameObject*> Rows() const;

protected:
    std::shared_ptr<CheatWindowUIBase> MakeWindowUI() override;
    void Start() override;

private:
    Engine::GameObject* TemplateOf(CheatObject::EType type) const;

    std::vector<Engine::Handle<Engine::GameObject>> _taskGoList;
};

// "LevelWindow" in the template: the auto-match button during a level.
class LevelWindowView : public CheatWindowView
{
public:
    Engine::Handle<Engine::Button> BtnAutoMatch;

protected:
    std::shared_ptr<CheatWindowUIBase> MakeWindowUI() override;
    void Start() override;
};
} // namespace VornFramework
