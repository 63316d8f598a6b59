/*
 * Makes the cheat menu's components known to the template system, so that JSON templates can name
 * them. Registration ties a name to a class and, where the class has fields to fill, to a reader
 * that copies them from the JSON. References to other objects are resolved through the template
 * context, plain values are read directly. The registration has to come before a template using
 * these names is built.
 */
#include "Cheat/View/CheatViewComponents.h"

#include "Cheat/View/CheatOpenButton.h"
#include "Cheat/View/CheatWindowView.h"
#include "Cheat/View/SliderValueGetter.h"
#include "Cheat/View/UIDragObject.h"
#include "Engine/Core/ComponentRegistry.h"
#include "Engine/Core/RectTransform.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Layout/GridLayoutGroup.h"
#include "Engine/UI/Slider.h"
#include "VornFramework/UIModule/Internal/FieldReaders.h"

#include <nlohmann/json.hpp>

namespace VornFramework
{
namespace
{
using Detail::ReadField;
using Detail::ReadRef;
using Engine::TemplateContext;
using Json = nlohmann::json;

// The fields both windows share; each window's reader calls this before reading its own.
void ReadWindowFields(CheatWindowView& view, const Json& j, const TemplateContext& c)
{
    ReadRef(j, "CheatCategoryParent", c, view.CheatCategoryParent);
    ReadRef(j, "CheatTaskParent", c, view.CheatTaskParent);
    ReadRef(j, "ButtonCategoryTemplate", c, view.ButtonCategoryTemplate);
    ReadRef(j, "ButtonClose", c, view.ButtonClose);
}

// The JSON keys equal the field names, but they are plain strings: renaming a field leaves its key
// as it was, and the packaged templates rely on the key.
void ReadMainWindow(MainWindowView& view, const Json& j, const TemplateContext& c)
{
    ReadWindowFields(view, j, c);
    ReadRef(j, "ImageBackGround", c, view.ImageBackGround);
    ReadRef(j, "GridCheatTaskContent", c, view.GridCheatTaskContent);
    ReadRef(j, "CheatTaskTemplate", c, view.CheatTaskTemplate);
    ReadRef(j, "InputTemplate", c, view.InputTemplate);
    ReadRef(j, "SliderTemplate", c, view.SliderTemplate);
    ReadRef(j, "ButtonTemplate", c, view.ButtonTemplate);
    ReadRef(j, "LabelTemplate", c, view.LabelTemplate);
    ReadRef(j, "DropDownTemplate", c, view.DropDownTemplate);
    ReadRef(j, "ToggleTemplate", c, view.ToggleTemplate);
}

void ReadLevelWindow(LevelWindowView& view, const Json& j, const TemplateContext& c)
{
    ReadWindowFields(view, j, c);
    ReadRef(j, "BtnAutoMatch", c, view.BtnAutoMatch);
}

void ReadSliderValueGetter(SliderValueGetter& getter, const Json& j, const TemplateContext& c)
{
    ReadRef(j, "TargetSlider", c, getter.TargetSlider);
    ReadField(j, "IsFloor", getter.IsFloor);
}

// The slider template is copied for every slider row: its getter keeps its slider.
void WriteSliderValueGetter(const SliderValueGetter& getter, Json& j, const TemplateContext& c)
{
    // The slider is written as the path of its object, so that it can be looked up again in a
    // copy. Without a slider the key is left out, while the floor flag is written regardless.
    if (const Engine::Slider* slider = getter.TargetSlider.Get())
        j["TargetSlider"] = c.PathOf(slider->GetGameObject());
    j["IsFloor"] = getter.IsFloor;
}
} // namespace

void RegisterCheatComponents()
{
    // Has no fields to fill, so it is registered without a reader.
    Engine::ComponentRegistry::Register<CheatOpenButton>("CheatOpenButton");
    Engine::ComponentRegistry::Register<UIDragObject>(
        "UIDragObject", [](UIDragObject& drag, const Json& j, const TemplateContext& c)
        { ReadRef(j, "DragTarget", c, drag.DragTarget); });
    // The one component here with a writer besides its reader; a field added to it must go into
    // both, or copies lose the value.
    Engine::ComponentRegistry::Register<SliderValueGetter>("SliderValueGetter", ReadSliderValueGetter,
                                                           WriteSliderValueGetter);
    // The registered name differs from the class name. Templates refer to the string, so the class
    // can be renamed but the string can't.
    Engine::ComponentRegistry::Register<MainWindowView>("MainWindowUI", ReadMainWindow);
    Engine::ComponentRegistry::Register<LevelWindowView>("LevelWindow", ReadLevelWindow);
}
} // namespace VornFramework
