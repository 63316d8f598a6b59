/*
 * Translates the basic UI components between JSON templates and live objects, and hands the reader
 * and writer functions to ComponentRegistry in RegisterUiComponents. Readers apply only the keys a
 * template contains, so an omitted field keeps the value the component already has. Enum fields
 * travel as names through tables whose positions are the enum values. ReadSelectable and
 * WriteSelectable stand outside the anonymous namespace because the readers and writers of other
 * selectable widgets call them for the shared fields. An unknown enum name, or a target path that
 * finds no object, throws and ends the read.
 */
#include "Engine/UI/UIComponents.h"

#include "Engine/Core/ComponentRegistry.h"
#include "Engine/Core/JsonMath.h"
#include "Engine/Core/TemplateContext.h"
#include "Engine/Render/JsonColor.h"
#include "Engine/Render/SpriteAtlas.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectMask.h"
#include "Engine/UI/SafeArea.h"
#include "Engine/UI/Text.h"

#include <array>
#include <string_view>

namespace Engine
{
namespace
{
using Json = nlohmann::json;

template <size_t N> using Names = std::array<std::string_view, N>;

// In this table and those below, position is the value: ReadEnum casts the index of the matching
// name to the enum and NameOf indexes by the value. "Sliced" at index 1 becomes EImageType(1), so
// names must stay in the enum's numeric order, starting at 0.
constexpr Names<4> kImageTypes = {"Simple", "Sliced", "Tiled", "Filled"};
constexpr Names<5> kFillMethods = {"Horizontal", "Vertical", "Radial90", "Radial180", "Radial360"};
constexpr Names<9> kAnchors = {"UpperLeft",   "UpperCenter", "UpperRight",  "MiddleLeft", "MiddleCenter",
                               "MiddleRight", "LowerLeft",   "LowerCenter", "LowerRight"};
constexpr Names<2> kHorizontalModes = {"Wrap", "Overflow"};
constexpr Names<2> kVerticalModes = {"Truncate", "Overflow"};
constexpr Names<2> kFontStyles = {"Normal", "Bold"};
constexpr Names<2> kTransitions = {"None", "ColorTint"};

// Reads an enum field written by name; an unknown name breaks the template.
template <typename E, size_t N> void ReadEnum(const Json& j, const char* key, const Names<N>& names, auto set)
{
    auto found = j.find(key);
    // A missing key is no error: set is not called and the component keeps what it has.
    if (found == j.end())
        return;
    // The conversion throws when the value is not a string, so a bare number is refused even if it
    // would be a valid enum value.
    std::string value = found->template get<std::string>();
    for (size_t i = 0; i < N; ++i)
        if (names[i] == value)
        {
            set(E(i));
            return;
        }
    // Reached only when no name matched. The comparison is exact, so "sliced" ends up here while
    // "Sliced" does not.
    throw std::invalid_argument(std::string(key) + ": unknown value \"" + value + "\"");
}

// The inverse of ReadEnum. The value must be below N, as it indexes the table directly; a new
// enumerator therefore needs its name added at the same position.
template <typename E, size_t N> std::string NameOf(const Names<N>& names, E value)
{
    return std::string(names[size_t(value)]);
}

// Callers spell out T because it cannot be deduced, and it selects the JSON conversion. A key
// holding null counts as present, so converting it to a number, bool or string throws instead of
// being skipped.
template <typename T> void ReadField(const Json& j, const char* key, auto set)
{
    if (auto found = j.find(key); found != j.end())
        set(found->template get<T>());
}

void ReadGraphic(Graphic& graphic, const Json& j)
{
    ReadField<Color>(j, "color", [&](const Color& c) { graphic.SetColor(c); });
    ReadField<bool>(j, "raycastTarget", [&](bool v) { graphic.SetRaycastTarget(v); });
}

void WriteGraphic(const Graphic& graphic, Json& j)
{
    j["color"] = graphic.GetColor();
    j["raycastTarget"] = graphic.RaycastTarget();
}

void ReadImage(Image& image, const Json& j)
{
    ReadGraphic(image, j);
    ReadField<std::string>(j, "sprite",
                           [&](const std::string& ref) { image.SetSprite(SpriteAtlas::Resolve(ref)); });
    ReadEnum<EImageType>(j, "imageType", kImageTypes, [&](EImageType v) { image.SetType(v); });
    ReadField<bool>(j, "preserveAspect", [&](bool v) { image.SetPreserveAspect(v); });
    ReadEnum<EFillMethod>(j, "fillMethod", kFillMethods, [&](EFillMethod v) { image.SetFillMethod(v); });
    ReadField<int>(j, "fillOrigin", [&](int v) { image.SetFillOrigin(v); });
    ReadField<float>(j, "fillAmount", [&](float v) { image.SetFillAmount(v); });
    ReadField<bool>(j, "fillClockwise", [&](bool v) { image.SetFillClockwise(v); });
    ReadField<bool>(j, "fillCenter", [&](bool v) { image.SetFillCenter(v); });
    ReadField<float>(j, "pixelsPerUnitMultiplier", [&](float v) { image.SetPixelsPerUnitMultiplier(v); });
    // An instruction rather than a stored property: it comes last, once the sprite and the
    // pixels-per-unit multiplier are in place, and WriteImage has no key for it.
    if (j.value("nativeSize", false))
        image.SetNativeSize();
}

void WriteImage(const Image& image, Json& j)
{
    WriteGraphic(image, j);
    // An image without a sprite leaves the key out, and ReadImage then does not touch the sprite
    // at all.
    if (image.GetSprite())
        j["sprite"] = image.GetSprite()->Reference();
    j["imageType"] = NameOf(kImageTypes, image.Type());
    j["preserveAspect"] = image.PreserveAspect();
    j["fillMethod"] = NameOf(kFillMethods, image.FillMethod());
    j["fillOrigin"] = image.FillOrigin();
    j["fillAmount"] = image.FillAmount();
    j["fillClockwise"] = image.FillClockwise();
    j["fillCenter"] = image.FillCenter();
    j["pixelsPerUnitMultiplier"] = image.PixelsPerUnitMultiplier();
}

void ReadText(Text& text, const Json& j)
{
    ReadGraphic(text, j);
    ReadField<std::string>(j, "text", [&](std::string v) { text.SetText(std::move(v)); });
    ReadField<int>(j, "fontSize", [&](int v) { text.SetFontSize(v); });
    ReadEnum<EFontStyle>(j, "fontStyle", kFontStyles, [&](EFontStyle v) { text.SetFontStyle(v); });
    ReadEnum<ETextAnchor>(j, "alignment", kAnchors, [&](ETextAnchor v) { text.SetAlignment(v); });
    ReadEnum<EHorizontalWrapMode>(j, "horizontalOverflow", kHorizontalModes,
                                  [&](EHorizontalWrapMode v) { text.SetHorizontalOverflow(v); });
    ReadEnum<EVerticalWrapMode>(j, "verticalOverflow", kVerticalModes,
                                [&](EVerticalWrapMode v) { text.SetVerticalOverflow(v); });
    ReadField<float>(j, "lineSpacing", [&](float v) { text.SetLineSpacing(v); });
    ReadField<bool>(j, "richText", [&](bool v) { text.SetSupportRichText(v); });
}

void WriteText(const Text& text, Json& j)
{
    WriteGraphic(text, j);
    j["text"] = text.GetText();
    j["fontSize"] = text.FontSize();
    j["fontStyle"] = NameOf(kFontStyles, text.FontStyle());
    j["alignment"] = NameOf(kAnchors, text.Alignment());
    j["horizontalOverflow"] = NameOf(kHorizontalModes, text.HorizontalOverflow());
    j["verticalOverflow"] = NameOf(kVerticalModes, text.VerticalOverflow());
    j["lineSpacing"] = text.LineSpacing();
    j["richText"] = text.SupportRichText();
}

} // namespace

// Takes the base class so that one function serves buttons, toggles, sliders, input fields and
// dropdowns. The context is needed only to turn the targetGraphic path into an object.
void ReadSelectable(Selectable& selectable, const Json& j, const TemplateContext& context)
{
    ReadField<bool>(j, "interactable", [&](bool v) { selectable.SetInteractable(v); });
    ReadEnum<ESelectableTransition>(j, "transition", kTransitions,
                                    [&](ESelectableTransition v) { selectable.SetTransition(v); });
    ReadField<std::string>(j, "targetGraphic",
                           [&](const std::string& path)
                           {
                               GameObject* target = context.Resolve(path);
                               // A path that leads nowhere stops the read with the path in the
                               // message, instead of leaving the widget with its previous target.
                               if (!target)
                                   throw std::invalid_argument("targetGraphic: no object \"" + path + "\"");
                               selectable.SetTargetGraphic(target->GetComponent<Graphic>());
                           });
    if (auto colors = j.find("colors"); colors != j.end())
    {
        // Starts from the current block, so a partial "colors" object changes just the entries it
        // names: {"pressed": ...} leaves normal, highlighted, disabled and the multiplier alone.
        // The merged block goes back in one call.
        ColorBlock block = selectable.Colors();
        ReadField<Color>(*colors, "normal", [&](const Color& c) { block.normalColor = c; });
        ReadField<Color>(*colors, "highlighted", [&](const Color& c) { block.highlightedColor = c; });
        ReadField<Color>(*colors, "pressed", [&](const Color& c) { block.pressedColor = c; });
        ReadField<Color>(*colors, "disabled", [&](const Color& c) { block.disabledColor = c; });
        ReadField<float>(*colors, "multiplier", [&](float v) { block.colorMultiplier = v; });
        selectable.SetColors(block);
    }
}

void WriteSelectable(const Selectable& selectable, Json& j, const TemplateContext& context)
{
    j["interactable"] = selectable.Interactable();
    j["transition"] = NameOf(kTransitions, selectable.Transition());
    // The path is written only for a target on another object. With no target, or one on the
    // selectable's own object, the key is absent and a later read leaves the target as it finds
    // it.
    if (Graphic* target = selectable.TargetGraphic())
        if (target->GetGameObject() != selectable.GetGameObject())
            j["targetGraphic"] = context.PathOf(target->GetGameObject());
    const ColorBlock& block = selectable.Colors();
    // The nested key names must match those ReadSelectable looks up, since a key it does not look
    // for is ignored without an error.
    j["colors"] = {{"normal", block.normalColor},
                   {"highlighted", block.highlightedColor},
                   {"pressed", block.pressedColor},
                   {"disabled", block.disabledColor},
                   {"multiplier", block.colorMultiplier}};
}

namespace
{
// No context parameter here: none of these fields refers to another object, so plain values are
// enough.
void ReadCanvas(Canvas& canvas, const Json& j)
{
    ReadField<Vector2>(j, "referenceResolution", [&](Vector2 v) { canvas.SetReferenceResolution(v); });
    ReadField<float>(j, "match", [&](float v) { canvas.SetMatchWidthOrHeight(v); });
    ReadField<int>(j, "sortingOrder", [&](int v) { canvas.SetSortingOrder(v); });
    ReadField<bool>(j, "overrideSorting", [&](bool v) { canvas.SetOverrideSorting(v); });
}

void WriteCanvas(const Canvas& canvas, Json& j)
{
    j["referenceResolution"] = canvas.ReferenceResolution();
    j["match"] = canvas.MatchWidthOrHeight();
    j["sortingOrder"] = canvas.SortingOrder();
    j["overrideSorting"] = canvas.OverrideSorting();
}

void ReadCanvasGroup(CanvasGroup& group, const Json& j)
{
    ReadField<float>(j, "alpha", [&](float v) { group.SetAlpha(v); });
    ReadField<bool>(j, "interactable", [&](bool v) { group.SetInteractable(v); });
    ReadField<bool>(j, "blocksRaycasts", [&](bool v) { group.SetBlocksRaycasts(v); });
    ReadField<bool>(j, "ignoreParentGroups", [&](bool v) { group.SetIgnoreParentGroups(v); });
}

void WriteCanvasGroup(const CanvasGroup& group, Json& j)
{
    j["alpha"] = group.Alpha();
    j["interactable"] = group.Interactable();
    j["blocksRaycasts"] = group.BlocksRaycasts();
    j["ignoreParentGroups"] = group.IgnoreParentGroups();
}

// The writer for components that have no template fields. Taking the Component base lets RectMask
// and SafeArea share it, and the JSON passes through unchanged.
void Nothing(const Component&, Json&) {}
} // namespace

// The string is the registered type name and need not equal the class name: RectMask goes under
// "RectMask2D". Handlers come in two shapes, with and without a TemplateContext, and the ones that
// resolve or write object paths take it.
void RegisterUiComponents()
{
    ComponentRegistry::Register<Canvas>("Canvas", ReadCanvas, WriteCanvas);
    ComponentRegistry::Register<Image>("Image", ReadImage, WriteImage);
    ComponentRegistry::Register<Text>("Text", ReadText, WriteText);
    // Button adds no template fields of its own, so the lambdas only adapt the Button type to the
    // shared Selectable functions.
    ComponentRegistry::Register<Button>(
        "Button", [](Button& b, const Json& j, const TemplateContext& c) { ReadSelectable(b, j, c); },
        [](const Button& b, Json& j, const TemplateContext& c) { WriteSelectable(b, j, c); });
    ComponentRegistry::Register<CanvasGroup>("CanvasGroup", ReadCanvasGroup, WriteCanvasGroup);
    ComponentRegistry::Register<RectMask>(
        "RectMask2D", [](RectMask&, const Json&) {}, [](const RectMask& m, Json& j) { Nothing(m, j); });
    ComponentRegistry::Register<SafeArea>(
        "SafeArea", [](SafeArea&, const Json&) {}, [](const SafeArea& s, Json& j) { Nothing(s, j); });
}
} // namespace Engine
