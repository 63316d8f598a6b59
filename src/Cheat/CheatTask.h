/*
 * Declares a menu row that owns its controls and hands out raw pointers to them. The builders add
 * at the end and return the same row, so a chain gives one row with its controls in call order.
 * Controls are never taken out of a row, so a pointer to one is valid for as long as the row
 * lives.
 */
#pragma once

#include "Cheat/CheatObject.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace VornFramework
{
class CheatWindowData;
}

// A titled row of the cheat menu: its controls in append order. Builders chain.
class CheatTask
{
public:
    explicit CheatTask(std::string title) : _title(std::move(title)) {}
    // Controls hold a pointer to their row, so a row must keep its identity and is not copied.
    CheatTask(const CheatTask&) = delete;
    CheatTask& operator=(const CheatTask&) = delete;

    const std::string& Title() const { return _title; }
    // Not owned. CheatWindowData::AddTask sets it; it is null for a row made on its own.
    VornFramework::CheatWindowData* ParentWindowData = nullptr;
    const std::vector<std::unique_ptr<CheatObject>>& CheatObjList() const { return _cheatObjList; }

    CheatTask& AppendLabel(std::function<std::string()> onInit);
    CheatTask& AppendLabel(const std::string& content);
    CheatTask& AppendInput(std::function<std::string()> onInit,
                           std::function<void(const std::string&)> onValueChanged, bool isApplyWithClose);
    CheatTask& AppendButton(const std::string& pTitle, std::function<void(CheatTask&)> onClick);
    CheatTask& AppendDropDown(std::function<std::vector<std::string>()> onListInit,
                              std::function<std::string()> onCurrentSelection,
                              std::function<void(int)> onValueChange);
    CheatTask& AppendToggle(const std::string& pTitle, std::function<bool()> pOnInit,
                            std::function<void(bool)> pOnValueChange);
    // Two int bounds select this overload, whose slider shows and applies whole numbers.
    CheatTask& AppendSlider(int min, int max, std::function<float()> pOnInit,
                            std::function<void(int)> pOnValueChanged, bool isApplyWithClose);
    CheatTask& AppendSlider(float min, float max, std::function<float()> pOnInit,
                            std::function<void(float)> pOnValueChanged, bool isApplyWithClose);

    void RefreshControl();

    // The row's controls of one kind, in order (what a window or a test finds in the row).
    template <class T> T* Find(size_t index = 0) const
    {
        // index counts only controls of type T, because index-- is reached after the cast has
        // succeeded. In a row of label, input, button, input, Find<CheatInput>(1) returns the
        // second input.
        for (const auto& control : _cheatObjList)
            if (auto* typed = dynamic_cast<T*>(control.get()); typed && index-- == 0)
                return typed;
        return nullptr;
    }
    VornFramework::CheatButton* FindButton(const std::string& title) const;

private:
    // Takes ownership; control must not be null, as it is used at once.
    CheatTask& Append(std::unique_ptr<CheatObject> control);
    CheatTask& AppendApplyButton(bool isApplyWithClose, std::function<void(CheatTask&)> apply);

    std::string _title;
    std::vector<std::unique_ptr<CheatObject>> _cheatObjList;
};
