/*
 * Maps toggles, sliders, input fields, dropdowns, scrolling, layout, video and particle components
 * to and from JSON templates, and registers them in RegisterWidgetComponents. Readers mostly lay
 * the keys that are present over the component's current state. References to other components
 * travel as object paths through Reference and WriteReference, and enums as names from tables
 * ordered by value. Selectable widgets pass their shared fields through ReadSelectable and
 * WriteSelectable first. Order inside a reader matters: ranges, limits, groups and options are set
 * before the value or text that relies on them.
 */
#include "Engine/UI/WidgetComponents.h"

#include "Engine/Animation/SkeletonAnimation.h"
#include "Engine/Assets/BundleScope.h"
#include "Engine/Core/ComponentRegistry.h"
#include "Engine/Core/JsonMath.h"
#include "Engine/Core/TemplateContext.h"
#include "Engine/Pool/ObjectPool.h"
#include "Engine/Render/JsonColor.h"
#include "Engine/Render/SpriteAtlas.h"
#include "Engine/Tween/TweenManager.h"
#include "Engine/UI/Dropdown.h"
#include "Engine/UI/EventTrigger.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/Layout/ContentSizeFitter.h"
#include "Engine/UI/Layout/GridLayoutGroup.h"
#include "Engine/UI/Layout/HorizontalLayoutGroup.h"
#include "Engine/UI/Layout/LayoutElement.h"
#include "Engine/UI/Layout/LayoutRebuilder.h"
#include "Engine/UI/Layout/VerticalLayoutGroup.h"
#include "Engine/UI/PageScroller.h"
#include "Engine/UI/RecyclingScrollList.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/Toggle.h"
#include "Engine/UI/ToggleGroup.h"
#include "Engine/UI/UIComponents.h"
#include "Engine/UI/UIParticle.h"
#include "Engine/Video/VideoPlayer.h"

#include <array>
#include <span>
#include <stdexcept>
#include <string_view>

namespace Engine
{
namespace
{
using Json = nlohmann::json;

// Enum fields are written by name; an unknown name makes the template broken.
template <typename E>
bool EnumField(const Json& j, const char* key, std::span<const std::string_view> names, E& out)
{
    const auto it = j.find(key);
    // False means the key is absent and out is untouched. Callers seed out with the current value
    // and call their setter only on true.
    if (it == j.end())
    {
        return false;
    }
    const auto name = it->get<std::string>();
    // Counts along with the names because the position is the enum value: "BottomToTop" is the
    // third entry of kDirections and gives 2.
    int index = 0;
    for (std::string_view candidate : names)
    {
        if (candidate == name)
        {
            out = static_cast<E>(index);
            return true;
        }
        ++index;
    }
    // Only an exact, case-sensitive match avoids this. A value that is not a string has already
    // thrown in the conversion above.
    throw std::invalid_argument(std::string(key) + ": unknown value \"" + name + "\"");
}

// The value indexes the table directly, so the table must hold a name for each enumerator that can
// reach it, in numeric order.
template <typename E> std::string EnumName(std::span<const std::string_view> names, E value)
{
    return std::string(names[static_cast<size_t>(value)]);
}

// T has to be named by the caller and decides the JSON conversion, while Set is deduced from the
// lambda. A missing key skips the call; a value of the wrong type throws from the conversion.
template <typename T, typename Set> void Field(const Json& j, const char* key, Set set)
{
    if (const auto it = j.find(key); it != j.end())
    {
        set(it->get<T>());
    }
}

// A reference to a component elsewhere in the template, by the path of its object.
template <typename T> T* Reference(const Json& j, const char* key, const TemplateContext& context)
{
    const auto it = j.find(key);
    // Null is reserved for a missing key, since a path that fails to resolve throws below. A
    // caller that tests the result is therefore only asking whether the template mentioned the
    // reference.
    if (it == j.end())
    {
        return nullptr;
    }
    const auto path = it->get<std::string>();
    T* component = context.ResolveComponent<T>(path);
    if (component == nullptr)
    {
        throw std::invalid_argument(std::string(key) + ": no such component at \"" + path + "\"");
    }
    return component;
}

// The counterpart of Reference. A null component leaves the key out instead of writing null, which
// Reference would fail to read as a string.
template <typename T>
void WriteReference(Json& j, const char* key, const T* component, const TemplateContext& context)
{
    if (component != nullptr)
    {
        j[key] = context.PathOf(component->GetGameObject());
    }
}

// Nine names row by row, as positions 0 to 8 of ETextAnchor. The same table in UIComponents.cpp is
// local to that file, so a change to the enum has to be made in both.
constexpr std::array<std::string_view, 9> kAnchors = {"UpperLeft",  "UpperCenter",  "UpperRight",
                                                      "MiddleLeft", "MiddleCenter", "MiddleRight",
                                                      "LowerLeft",  "LowerCenter",  "LowerRight"};

void ReadToggle(Toggle& toggle, const Json& j, const TemplateContext& context)
{
    // The shared fields come first; if they throw, none of the toggle's own fields has been
    // changed.
    ReadSelectable(toggle, j, context);
    if (auto* graphic = Reference<Graphic>(j, "graphic", context))
    {
        toggle.SetCheckGraphic(graphic);
    }
    if (auto* group = Reference<ToggleGroup>(j, "group", context))
    {
        toggle.SetGroup(group);
    }
    // Comes after the check graphic and the group, so the state is applied to a toggle that
    // already has both. The WithoutNotify setter is the one used for loading; the slider, input
    // field and dropdown readers do likewise with their values.
    Field<bool>(j, "isOn", [&](bool on) { toggle.SetIsOnWithoutNotify(on); });
}

// A toggle without a check graphic or group simply lacks those keys, and reading the result back
// leaves both as they are.
void WriteToggle(const Toggle& toggle, Json& j, const TemplateContext& context)
{
    WriteSelectable(toggle, j, context);
    WriteReference(j, "graphic", toggle.CheckGraphic(), context);
    WriteReference(j, "group", toggle.Group(), context);
    j["isOn"] = toggle.IsOn();
}

constexpr std::array<std::string_view, 4> kDirections = {"LeftToRight", "RightToLeft", "BottomToTop",
                                                         "TopToBottom"};

void ReadSlider(Slider& slider, const Json& j, const TemplateContext& context)
{
    ReadSelectable(slider, j, context);
    // Seeded with the current direction, although the setter runs only when the template names
    // one.
    ESliderDirection direction = slider.Direction();
    if (EnumField(j, "direction", kDirections, direction))
    {
        slider.SetDirection(direction);
    }
    // The path names an object and the RectTransform on it is what the slider receives; a path
    // without one throws.
    if (auto* fill = Reference<RectTransform>(j, "fillRect", context))
    {
        slider.SetFillRect(fill);
    }
    if (auto* handle = Reference<RectTransform>(j, "handleRect", context))
    {
        slider.SetHandleRect(handle);
    }
    Field<float>(j, "minValue", [&](float v) { slider.SetMinValue(v); });
    Field<float>(j, "maxValue", [&](float v) { slider.SetMaxValue(v); });
    Field<bool>(j, "wholeNumbers", [&](bool v) { slider.SetWholeNumbers(v); });
    // The value goes last so that it meets the range and rounding mode of the template, not the
    // previous ones. For a slider going from 0..1 to 0..100 with value 50, setting it earlier
    // would pair 50 with the old maximum of 1.
    Field<float>(j, "value", [&](float v) { slider.SetValueWithoutNotify(v); });
}

void WriteSlider(const Slider& slider, Json& j, const TemplateContext& context)
{
    WriteSelectable(slider, j, context);
    j["direction"] = EnumName(kDirections, slider.Direction());
    WriteReference(j, "fillRect", slider.FillRect(), context);
    WriteReference(j, "handleRect", slider.HandleRect(), context);
    j["minValue"] = slider.MinValue();
    j["maxValue"] = slider.MaxValue();
    j["wholeNumbers"] = slider.WholeNumbers();
    j["value"] = slider.Value();
}

constexpr std::array<std::string_view, 5> kContentTypes = {"Standard", "IntegerNumber", "DecimalNumber",
                                                           "Alphanumeric", "Password"};

void ReadInputField(InputField& field, const Json& j, const TemplateContext& context)
{
    ReadSelectable(field, j, context);
    if (auto* text = Reference<Text>(j, "textComponent", context))
    {
        field.SetTextComponent(text);
    }
    if (auto* placeholder = Reference<Graphic>(j, "placeholder", context))
    {
        field.SetPlaceholder(placeholder);
    }
    EInputContentType type = field.ContentType();
    if (EnumField(j, "contentType", kContentTypes, type))
    {
        field.SetContentType(type);
    }
    Field<int>(j, "characterLimit", [&](int v) { field.SetCharacterLimit(v); });
    Field<bool>(j, "readOnly", [&](bool v) { field.SetReadOnly(v); });
    // Assigned after the content type and the character limit, so the text arrives when the
    // template's own restrictions are in place. The string is moved because the lambda owns its
    // copy.
    Field<std::string>(j, "text", [&](std::string v) { field.SetTextWithoutNotify(std::move(v)); });
}

void WriteInputField(const InputField& field, Json& j, const TemplateContext& context)
{
    WriteSelectable(field, j, context);
    WriteReference(j, "textComponent", field.TextComponent(), context);
    WriteReference(j, "placeholder", field.Placeholder(), context);
    j["contentType"] = EnumName(kContentTypes, field.ContentType());
    j["characterLimit"] = field.CharacterLimit();
    j["readOnly"] = field.ReadOnly();
    j["text"] = field.GetText();
}

void ReadDropdown(Dropdown& dropdown, const Json& j, const TemplateContext& context)
{
    ReadSelectable(dropdown, j, context);
    if (auto* caption = Reference<Text>(j, "captionText", context))
    {
        dropdown.SetCaptionText(caption);
    }
    if (auto* image = Reference<Image>(j, "captionImage", context))
    {
        dropdown.SetCaptionImage(image);
    }
    // When present, the array replaces the whole list, and an empty array empties it; without the
    // key the existing options stay.
    if (const auto it = j.find("options"); it != j.end())
    {
        std::vector<DropdownOption> options;
        for (const auto& option : *it)
        {
            // A bare string is shorthand for an entry with only a label: "Easy" means the same as
            // {"text": "Easy"}. WriteDropdown puts out the object form for both.
            if (option.is_string())
            {
                options.push_back({option.get<std::string>(), nullptr});
                continue;
            }
            // Both keys are optional, but an entry that is neither a string nor an object throws
            // here. Without an image the option gets a null sprite and the atlas is not asked.
            const auto sprite = option.value("image", std::string());
            options.push_back({option.value("text", std::string()),
                               sprite.empty() ? nullptr : SpriteAtlas::Resolve(sprite)});
        }
        dropdown.SetOptions(std::move(options));
    }
    Field<float>(j, "itemHeight", [&](float v) { dropdown.SetItemHeight(v); });
    Field<Color>(j, "listColor", [&](const Color& c) { dropdown.SetListColor(c); });
    // Set after the options, so that it refers to the new list and not to the one being replaced.
    Field<int>(j, "value", [&](int v) { dropdown.SetValueWithoutNotify(v); });
}

void WriteDropdown(const Dropdown& dropdown, Json& j, const TemplateContext& context)
{
    WriteSelectable(dropdown, j, context);
    WriteReference(j, "captionText", dropdown.CaptionText(), context);
    WriteReference(j, "captionImage", dropdown.CaptionImage(), context);
    // Made an array explicitly because a default JSON value is null: a dropdown without options
    // writes [], which the reader can loop over.
    Json options = Json::array();
    for (const auto& option : dropdown.Options())
    {
        Json entry = {{"text", option.text}};
        // The key is left out for an option without an image, which the reader turns back into a
        // null sprite.
        if (option.image)
        {
            entry["image"] = option.image->Reference();
        }
        options.push_back(std::move(entry));
    }
    j["options"] = std::move(options);
    j["itemHeight"] = dropdown.ItemHeight();
    j["listColor"] = dropdown.ListColor();
    j["value"] = dropdown.Value();
}

constexpr std::array<std::string_view, 3> kMovement = {"Unrestricted", "Elastic", "Clamped"};

// Content and viewport are optional references: a missing key keeps the current one, while a path
// with no RectTransform behind it throws before any of the scrolling settings are applied.
void ReadScrollRect(ScrollRect& scroll, const Json& j, const TemplateContext& context)
{
    if (auto* content = Reference<RectTransform>(j, "content", context))
    {
        scroll.SetContent(content);
    }
    if (auto* viewport = Reference<RectTransform>(j, "viewport", context))
    {
        scroll.SetViewport(viewport);
    }
    Field<bool>(j, "horizontal", [&](bool v) { scroll.SetHorizontal(v); });
    Field<bool>(j, "vertical", [&](bool v) { scroll.SetVertical(v); });
    EScrollMovement movement = scroll.MovementType();
    if (EnumField(j, "movementType", kMovement, movement))
    {
        scroll.SetMovementType(movement);
    }
    Field<float>(j, "elasticity", [&](float v) { scroll.SetElasticity(v); });
    Field<bool>(j, "inertia", [&](bool v) { scroll.SetInertia(v); });
    Field<float>(j, "decelerationRate", [&](float v) { scroll.SetDecelerationRate(v); });
    Field<float>(j, "scrollSensitivity", [&](float v) { scroll.SetScrollSensitivity(v); });
}

void WriteScrollRect(const ScrollRect& scroll, Json& j, const TemplateContext& context)
{
    WriteReference(j, "content", scroll.Content(), context);
    // A viewport that is the scroll rect's own RectTransform is left out; only one on another
    // object needs a path.
    if (scroll.Viewport() != scroll.GetRectTransform())
    {
        WriteReference(j, "viewport", scroll.Viewport(), context);
    }
    j["horizontal"] = scroll.Horizontal();
    j["vertical"] = scroll.Vertical();
    j["movementType"] = EnumName(kMovement, scroll.MovementType());
    j["elasticity"] = scroll.Elasticity();
    j["inertia"] = scroll.Inertia();
    j["decelerationRate"] = scroll.DecelerationRate();
    j["scrollSensitivity"] = scroll.ScrollSensitivity();
}

// Padding as [left, right, top, bottom] or {"left": ..., ...}.
void ReadLayoutGroup(LayoutGroup& group, const Json& j)
{
    if (const auto it = j.find("padding"); it != j.end())
    {
        // Starts from a fresh offset and not from the group's current padding, so a given padding
        // replaces all four sides. In the object form {"left": 8} means 8, 0, 0, 0, unlike the
        // colors of a selectable, which are merged entry by entry.
        RectOffset padding;
        if (it->is_array())
        {
            const auto values = it->get<std::vector<float>>();
            // The array form has no names to fall back on, so exactly four numbers are required; a
            // shorter list would be indexed past its end below.
            if (values.size() != 4)
            {
                throw std::invalid_argument("padding: four numbers, left right top bottom");
            }
            padding = {values[0], values[1], values[2], values[3]};
        }
        else
        {
            padding = {it->value("left", 0.0f), it->value("right", 0.0f), it->value("top", 0.0f),
                       it->value("bottom", 0.0f)};
        }
        group.SetPadding(padding);
    }
    ETextAnchor alignment = group.ChildAlignment();
    if (EnumField(j, "childAlignment", kAnchors, alignment))
    {
        group.SetChildAlignment(alignment);
    }
}

void WriteLayoutGroup(const LayoutGroup& group, Json& j)
{
    const RectOffset& p = group.Padding();
    // Written in the array form, in the same left, right, top, bottom order the reader expects.
    // Four plain numbers in braces become a JSON array, not an object.
    j["padding"] = {p.left, p.right, p.top, p.bottom};
    j["childAlignment"] = EnumName(kAnchors, group.ChildAlignment());
}

// Works on the common base, so horizontal and vertical groups have identical template fields.
// Padding and alignment are handled by ReadLayoutGroup, which the grid uses too.
void ReadLinearGroup(HorizontalOrVerticalLayoutGroup& group, const Json& j)
{
    ReadLayoutGroup(group, j);
    Field<float>(j, "spacing", [&](float v) { group.SetSpacing(v); });
    Field<bool>(j, "childControlWidth", [&](bool v) { group.SetChildControlWidth(v); });
    Field<bool>(j, "childControlHeight", [&](bool v) { group.SetChildControlHeight(v); });
    Field<bool>(j, "childForceExpandWidth", [&](bool v) { group.SetChildForceExpandWidth(v); });
    Field<bool>(j, "childForceExpandHeight", [&](bool v) { group.SetChildForceExpandHeight(v); });
    Field<bool>(j, "reverseArrangement", [&](bool v) { group.SetReverseArrangement(v); });
}

void WriteLinearGroup(const HorizontalOrVerticalLayoutGroup& group, Json& j)
{
    WriteLayoutGroup(group, j);
    j["spacing"] = group.Spacing();
    j["childControlWidth"] = group.ChildControlWidth();
    j["childControlHeight"] = group.ChildControlHeight();
    j["childForceExpandWidth"] = group.ChildForceExpandWidth();
    j["childForceExpandHeight"] = group.ChildForceExpandHeight();
    j["reverseArrangement"] = group.ReverseArrangement();
}

// Corner positions differ from those in kAnchors: "UpperRight" is 1 here and 2 there, so the
// tables cannot stand in for each other.
constexpr std::array<std::string_view, 4> kCorners = {"UpperLeft", "UpperRight", "LowerLeft", "LowerRight"};
constexpr std::array<std::string_view, 2> kAxes = {"Horizontal", "Vertical"};
constexpr std::array<std::string_view, 3> kConstraints = {"Flexible", "FixedColumnCount", "FixedRowCount"};

void ReadGrid(GridLayoutGroup& grid, const Json& j)
{
    ReadLayoutGroup(grid, j);
    Field<Vector2>(j, "cellSize", [&](Vector2 v) { grid.SetCellSize(v); });
    // The same key as in the linear groups but another type: here a Vector2 with one gap per axis,
    // there a single number.
    Field<Vector2>(j, "spacing", [&](Vector2 v) { grid.SetSpacing(v); });
    EGridCorner corner = grid.StartCorner();
    if (EnumField(j, "startCorner", kCorners, corner))
    {
        grid.SetStartCorner(corner);
    }
    EAxis axis = grid.StartAxis();
    if (EnumField(j, "startAxis", kAxes, axis))
    {
        grid.SetStartAxis(axis);
    }
    EGridConstraint constraint = grid.Constraint();
    if (EnumField(j, "constraint", kConstraints, constraint))
    {
        grid.SetConstraint(constraint);
    }
    // Read independently of the constraint, so a template may give the count alone and keep the
    // constraint the grid already has.
    Field<int>(j, "constraintCount", [&](int v) { grid.SetConstraintCount(v); });
}

void WriteGrid(const GridLayoutGroup& grid, Json& j)
{
    WriteLayoutGroup(grid, j);
    j["cellSize"] = grid.CellSize();
    j["spacing"] = grid.Spacing();
    j["startCorner"] = EnumName(kCorners, grid.StartCorner());
    j["startAxis"] = EnumName(kAxes, grid.StartAxis());
    j["constraint"] = EnumName(kConstraints, grid.Constraint());
    j["constraintCount"] = grid.ConstraintCount();
}

// One table serves both axes, since horizontalFit and verticalFit use the same enum.
constexpr std::array<std::string_view, 3> kFits = {"Unconstrained", "MinSize", "PreferredSize"};

void ReadFitter(ContentSizeFitter& fitter, const Json& j)
{
    EFitMode mode = fitter.HorizontalFit();
    if (EnumField(j, "horizontalFit", kFits, mode))
    {
        fitter.SetHorizontalFit(mode);
    }
    mode = fitter.VerticalFit();
    if (EnumField(j, "verticalFit", kFits, mode))
    {
        fitter.SetVerticalFit(mode);
    }
}

void WriteFitter(const ContentSizeFitter& fitter, Json& j)
{
    j["horizontalFit"] = EnumName(kFits, fitter.HorizontalFit());
    j["verticalFit"] = EnumName(kFits, fitter.VerticalFit());
}

// The six sizes are separate keys: a template with only preferredWidth leaves the minimum,
// flexible and preferred height values as they were.
void ReadLayoutElement(LayoutElement& e, const Json& j)
{
    Field<bool>(j, "ignoreLayout", [&](bool v) { e.SetIgnoreLayout(v); });
    Field<float>(j, "minWidth", [&](float v) { e.SetMinWidth(v); });
    Field<float>(j, "minHeight", [&](float v) { e.SetMinHeight(v); });
    Field<float>(j, "preferredWidth", [&](float v) { e.SetPreferredWidth(v); });
    Field<float>(j, "preferredHeight", [&](float v) { e.SetPreferredHeight(v); });
    Field<float>(j, "flexibleWidth", [&](float v) { e.SetFlexibleWidth(v); });
    Field<float>(j, "flexibleHeight", [&](float v) { e.SetFlexibleHeight(v); });
}

void WriteLayoutElement(const LayoutElement& e, Json& j)
{
    j["ignoreLayout"] = e.IgnoreLayout();
    j["minWidth"] = e.MinWidth();
    j["minHeight"] = e.MinHeight();
    j["preferredWidth"] = e.PreferredWidth();
    j["preferredHeight"] = e.PreferredHeight();
    j["flexibleWidth"] = e.FlexibleWidth();
    j["flexibleHeight"] = e.FlexibleHeight();
}

// The clip bundle is the one setting that does not come from the JSON. It is whatever
// BundleScope::Current returns at this moment, so the reader has to run while the intended
// bundle's scope is current. WriteVideo accordingly has no key for it.
void ReadVideo(VideoPlayer& video, const Json& j, const TemplateContext& context)
{
    // A player built from a bundle plays that bundle's frames.
    video.SetClipBundle(BundleScope::Current());
    Field<std::string>(j, "url", [&](std::string v) { video.SetUrl(std::move(v)); });
    Field<bool>(j, "playOnAwake", [&](bool v) { video.SetPlayOnAwake(v); });
    Field<bool>(j, "isLooping", [&](bool v) { video.SetLooping(v); });
    Field<float>(j, "frameRate", [&](float v) { video.SetFrameRate(v); });
    Field<float>(j, "length", [&](float v) { video.SetLength(v); });
    // The key is tested first because Reference returns null when it is absent, and that null
    // would otherwise be passed on as the new target image. Inside the branch the result is a real
    // component, or Reference has thrown.
    if (j.contains("targetImage"))
        video.SetTargetImage(Reference<Image>(j, "targetImage", context));
}

void WriteVideo(const VideoPlayer& video, Json& j, const TemplateContext& context)
{
    j["url"] = video.Url();
    j["playOnAwake"] = video.PlayOnAwake();
    j["isLooping"] = video.IsLooping();
    j["frameRate"] = video.FrameRate();
    j["length"] = video.Length();
    WriteReference(j, "targetImage", video.TargetImage(), context);
}

void ReadParticle(UIParticle& particle, const Json& j)
{
    Field<Color>(j, "color", [&](const Color& c) { particle.SetColor(c); });
    Field<bool>(j, "raycastTarget", [&](bool v) { particle.SetRaycastTarget(v); });
    Field<std::string>(j, "sprite",
                       [&](const std::string& s) { particle.SetSprite(SpriteAtlas::Resolve(s)); });
    Field<float>(j, "scale", [&](float v) { particle.SetScale(v); });
    // Edits a copy of the settings and hands it back in one call at the end. If a field below
    // fails to convert, the effect keeps its old settings, though the color, raycast flag, sprite
    // and scale above have already been applied.
    UIParticle::Settings s = particle.GetSettings();
    Field<float>(j, "duration", [&](float v) { s.duration = v; });
    Field<bool>(j, "loop", [&](bool v) { s.loop = v; });
    Field<bool>(j, "playOnAwake", [&](bool v) { s.playOnAwake = v; });
    Field<int>(j, "burst", [&](int v) { s.burst = v; });
    Field<float>(j, "rate", [&](float v) { s.rate = v; });
    Field<float>(j, "lifetime", [&](float v) { s.lifetime = v; });
    Field<float>(j, "speed", [&](float v) { s.speed = v; });
    Field<float>(j, "spread", [&](float v) { s.spread = v; });
    Field<float>(j, "direction", [&](float v) { s.direction = v; });
    Field<float>(j, "startSize", [&](float v) { s.startSize = v; });
    Field<float>(j, "endSize", [&](float v) { s.endSize = v; });
    Field<Vector2>(j, "gravity", [&](Vector2 v) { s.gravity = v; });
    Field<Color>(j, "startColor", [&](const Color& c) { s.startColor = c; });
    Field<Color>(j, "endColor", [&](const Color& c) { s.endColor = c; });
    Field<int>(j, "maxParticles", [&](int v) { s.maxParticles = v; });
    // Storing the settings starts nothing. playOnAwake is looked at when the component is enabled,
    // so it has an effect only if the template is read before that; the other values are used by
    // later emission, simulation and drawing.
    particle.SetSettings(s);
}

void WriteParticle(const UIParticle& particle, Json& j)
{
    // The settings are written flat, beside the component's own fields, as ReadParticle looks for
    // them at the top level and not in a nested object.
    const UIParticle::Settings& s = particle.GetSettings();
    j["color"] = particle.GetColor();
    j["raycastTarget"] = particle.RaycastTarget();
    // Without a sprite the key is omitted, and particles drawn from the result stay untextured
    // unless the component already had one.
    if (particle.GetSprite())
    {
        j["sprite"] = particle.GetSprite()->Reference();
    }
    j["scale"] = particle.Scale();
    j["duration"] = s.duration;
    j["loop"] = s.loop;
    j["playOnAwake"] = s.playOnAwake;
    j["burst"] = s.burst;
    j["rate"] = s.rate;
    j["lifetime"] = s.lifetime;
    j["speed"] = s.speed;
    j["spread"] = s.spread;
    j["direction"] = s.direction;
    j["startSize"] = s.startSize;
    j["endSize"] = s.endSize;
    j["gravity"] = s.gravity;
    j["startColor"] = s.startColor;
    j["endColor"] = s.endColor;
    j["maxParticles"] = s.maxParticles;
}

void ReadRecyclingList(RecyclingScrollList& list, const Json& j)
{
    Field<bool>(j, "vertical", [&](bool v) { list.SetVertical(v); });
    Field<float>(j, "spacing", [&](float v) { list.SetSpacing(v); });
    // The setter takes both ends together, so a missing one is filled in with its current value:
    // with padding 10 and 20, a template giving only "paddingStart": 5 results in 5 and 20.
    list.SetPadding(j.value("paddingStart", list.PaddingStart()), j.value("paddingEnd", list.PaddingEnd()));
}

void WriteRecyclingList(const RecyclingScrollList& list, Json& j)
{
    j["vertical"] = list.Vertical();
    j["spacing"] = list.Spacing();
    j["paddingStart"] = list.PaddingStart();
    j["paddingEnd"] = list.PaddingEnd();
}

void ReadPageScroller(PageScroller& pager, const Json& j, const TemplateContext& context)
{
    Field<float>(j, "swipeThreshold", [&](float v) { pager.SetSwipeThreshold(v); });
    Field<float>(j, "snapDuration", [&](float v) { pager.SetSnapDuration(v); });
    if (const auto it = j.find("pageToggles"); it != j.end())
    {
        // Paths are resolved into a local list first and handed over together, in the order of the
        // array. A path without a toggle throws before SetPageToggles, so the pager keeps its
        // earlier toggles instead of a partial set.
        std::vector<Toggle*> toggles;
        for (const auto& path : *it)
        {
            Toggle* toggle = context.ResolveComponent<Toggle>(path.get<std::string>());
            if (toggle == nullptr)
            {
                throw std::invalid_argument("pageToggles: no toggle at \"" + path.get<std::string>() + "\"");
            }
            toggles.push_back(toggle);
        }
        pager.SetPageToggles(toggles);
    }
}

void WritePageScroller(const PageScroller& pager, Json& j)
{
    j["swipeThreshold"] = pager.SwipeThreshold();
    j["snapDuration"] = pager.SnapDuration();
}
} // namespace

// Makes the types above available under their template names. Most come with a reader and a
// writer; the lambdas adapt a concrete type to a function written for its base class or stand in
// for very short handlers.
void RegisterWidgetComponents()
{
    // Both services are installed before the first registration, so they are in place by the time
    // the registry can create one of these widgets.
    TweenManager::Install();
    LayoutRebuilder::Install();

    ComponentRegistry::Register<Toggle>("Toggle", ReadToggle, WriteToggle);
    // Here a missing key is not neutral: value falls back to false, so reading a template without
    // allowSwitchOff turns it off even if the group had it on.
    ComponentRegistry::Register<ToggleGroup>(
        "ToggleGroup",
        [](ToggleGroup& g, const Json& j) { g.SetAllowSwitchOff(j.value("allowSwitchOff", false)); },
        [](const ToggleGroup& g, Json& j) { j["allowSwitchOff"] = g.AllowSwitchOff(); });
    ComponentRegistry::Register<Slider>("Slider", ReadSlider, WriteSlider);
    ComponentRegistry::Register<InputField>("InputField", ReadInputField, WriteInputField);
    ComponentRegistry::Register<Dropdown>("Dropdown", ReadDropdown, WriteDropdown);
    ComponentRegistry::Register<ScrollRect>("ScrollRect", ReadScrollRect, WriteScrollRect);
    // ReadLinearGroup and WriteLinearGroup take the common base, and the lambdas give the registry
    // the concrete type it asks for.
    ComponentRegistry::Register<HorizontalLayoutGroup>(
        "HorizontalLayoutGroup", [](HorizontalLayoutGroup& g, const Json& j) { ReadLinearGroup(g, j); },
        [](const HorizontalLayoutGroup& g, Json& j) { WriteLinearGroup(g, j); });
    ComponentRegistry::Register<VerticalLayoutGroup>(
        "VerticalLayoutGroup", [](VerticalLayoutGroup& g, const Json& j) { ReadLinearGroup(g, j); },
        [](const VerticalLayoutGroup& g, Json& j) { WriteLinearGroup(g, j); });
    ComponentRegistry::Register<GridLayoutGroup>("GridLayoutGroup", ReadGrid, WriteGrid);
    ComponentRegistry::Register<ContentSizeFitter>("ContentSizeFitter", ReadFitter, WriteFitter);
    ComponentRegistry::Register<LayoutElement>("LayoutElement", ReadLayoutElement, WriteLayoutElement);
    // ObjectPool and SkeletonAnimation parse their own JSON in a member function and are
    // registered with a reader alone, without a writer.
    ComponentRegistry::Register<ObjectPool>("ObjectPool", &ObjectPool::ReadJson);
    ComponentRegistry::Register<SkeletonAnimation>("SkeletonAnimation", &SkeletonAnimation::ReadJson);
    ComponentRegistry::Register<VideoPlayer>("VideoPlayer", ReadVideo, WriteVideo);
    ComponentRegistry::Register<UIParticle>("UIParticle", ReadParticle, WriteParticle);
    ComponentRegistry::Register<RecyclingScrollList>("RecyclingScrollList", ReadRecyclingList,
                                                     WriteRecyclingList);
    ComponentRegistry::Register<PageScroller>("PageScroller", ReadPageScroller, WritePageScroller);
    // Its entries are added from code.
    ComponentRegistry::Register<EventTrigger>(
        "EventTrigger", [](EventTrigger&, const Json&) {}, [](const EventTrigger&, Json&) {});
}
} // namespace Engine
