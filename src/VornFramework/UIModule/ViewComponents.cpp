/*
 * Binds component names used in view templates to C++ types, each with an optional reader that
 * fills the new component from its JSON fields. Readers that link to other objects take the
 * template context to resolve those references; readers of plain values do without it. The name
 * strings are the contract with the templates, so renaming one here breaks the templates that use
 * it.
 */
#include "VornFramework/UIModule/ViewComponents.h"

#include "Engine/Animation/SkeletonAnimation.h"
#include "Engine/Core/ComponentRegistry.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "VornFramework/UI/BtnToggle.h"
#include "VornFramework/UI/ButtonAnimation.h"
#include "VornFramework/UI/CheckBannerSafeArea.h"
#include "VornFramework/UI/CheckSafeArea.h"
#include "VornFramework/UI/CoinLabel.h"
#include "VornFramework/UI/Rotate.h"
#include "VornFramework/UI/SpineSequence.h"
#include "VornFramework/UI/SpriteAspectRatioFitter.h"
#include "VornFramework/UI/UIAdapterScreenScale.h"
#include "VornFramework/UI/UISpineRatioFitter.h"
#include "VornFramework/UIModule/GameViewMgr.h"
#include "VornFramework/UIModule/Internal/FieldReaders.h"

#include <array>
#include <string_view>

namespace VornFramework
{
namespace
{
using Detail::ReadField;
using Detail::ReadRef;
using Json = nlohmann::json;
using Engine::ComponentRegistry;
using Engine::TemplateContext;

// Indexed by the numeric value of Engine::EAspectMode, so order and length must follow that enum.
constexpr std::array<std::string_view, 5> kAspectModes = {
    "None", "WidthControlsHeight", "HeightControlsWidth", "FitInParent", "EnvelopeParent"};

// Takes the engine's base fitter, so a widget derived from it can share this reader.
void ReadAspectFitter(Engine::AspectRatioFitter& fitter, const Json& j)
{
    if (auto mode = j.find("aspectMode"); mode != j.end())
    {
        // A value that is not a string makes get throw.
        const std::string name = mode->get<std::string>();
        // The position of the matching name becomes the enum value: "FitInParent" stops at i = 3
        // and is cast to mode 3. The comparison is exact, including case, and a name that matches
        // nothing runs i up to 5 and throws, so a typing error in a template does not pass as some
        // default mode.
        size_t i = 0;
        while (i < kAspectModes.size() && kAspectModes[i] != name)
            ++i;
        if (i == kAspectModes.size())
            throw std::invalid_argument("aspectMode: unknown value \"" + name + "\"");
        fitter.SetAspectMode(static_cast<Engine::EAspectMode>(i));
    }
    // The ratio is reachable only through getter and setter here, so it travels through a local
    // that starts at the fitter's present value.
    float ratio = fitter.AspectRatio();
    ReadField(j, "aspectRatio", ratio);
    fitter.SetAspectRatio(ratio);
}
} // namespace

// Has to run before a template naming one of these components is instantiated.
void RegisterViewComponents()
{
    // Registered without a reader, as are the safe-area panels and Rotate: templates can add these
    // components, but no fields are read for them here.
    ComponentRegistry::Register<UIModule::GameViewMgr>("GameViewMgr");
    ComponentRegistry::Register<ButtonAnimation>(
        "ButtonAnimation",
        [](ButtonAnimation& c, const Json& j, const TemplateContext& ctx)
        {
            ReadRef(j, "MyButton", ctx, c.MyButton);
            ReadField(j, "ifPlayAnimation", c.ifPlayAnimation);
        });
    ComponentRegistry::Register<BtnToggle>("BtnToggle",
                                           [](BtnToggle& c, const Json& j, const TemplateContext& ctx)
                                           {
                                               ReadRef(j, "_btnToggle", ctx, c._btnToggle);
                                               ReadRef(j, "_transOn", ctx, c._transOn);
                                               ReadRef(j, "_transOff", ctx, c._transOff);
                                               // The state goes through SetIsOn instead of straight
                                               // into a field, and only after the three references
                                               // above are in place, so the setter can work on
                                               // them.
                                               bool isOn = false;
                                               ReadField(j, "_isOn", isOn);
                                               c.SetIsOn(isOn);
                                           });
    ComponentRegistry::Register<CoinLabel>("CoinLabel",
                                           [](CoinLabel& c, const Json& j, const TemplateContext& ctx)
                                           {
                                               ReadRef(j, "_imgItemIcon", ctx, c._imgItemIcon);
                                               ReadRef(j, "_txtItemNum", ctx, c._txtItemNum);
                                               ReadRef(j, "_btnAddItem", ctx, c._btnAddItem);
                                           });
    ComponentRegistry::Register<CheckSafeArea>("CheckSafeArea");
    ComponentRegistry::Register<CheckBannerSafeArea>("CheckBannerSafeArea");
    ComponentRegistry::Register<UIAdapterScreenScale>("UIAdapterScreenScale",
                                                      [](UIAdapterScreenScale& c, const Json& j)
                                                      { ReadField(j, "DesignSize", c.DesignSize); });
    ComponentRegistry::Register<Rotate>("Rotate");
    // The lambda only adapts the type; mode and ratio are read by ReadAspectFitter.
    ComponentRegistry::Register<SpriteAspectRatioFitter>(
        "SpriteAspectRatioFitter", [](SpriteAspectRatioFitter& c, const Json& j) { ReadAspectFitter(c, j); });
    ComponentRegistry::Register<GameModules::UISpineRatioFitter>(
        "UISpineRatioFitter",
        [](GameModules::UISpineRatioFitter& c, const Json& j, const TemplateContext& ctx)
        {
            ReadRef(j, "Target", ctx, c.Target);
            ReadField(j, "IsAspectRatio", c.IsAspectRatio);
        });
    ComponentRegistry::Register<SpineSequence>(
        "SpineSequence",
        [](SpineSequence& c, const Json& j, const TemplateContext& ctx)
        {
            ReadField(j, "Skin", c.Skin);
            ReadField(j, "IsFlipX", c.IsFlipX);
            ReadField(j, "IsFlipY", c.IsFlipY);
            ReadRef(j, "SpineGraphic", ctx, c.SpineGraphic);
            // Without the field the list stays as it is, and an empty array adds nothing. Steps
            // are appended in template order, which is the order of the chain.
            if (auto list = j.find("SequenceAnimList"); list != j.end())
                for (const Json& step : *list)
                {
                    // The reference is used up within this pass, before the next emplace_back
                    // could move the elements.
                    SpineItem& item = c.SequenceAnimList.emplace_back();
                    ReadField(step, "AnimName", item.AnimName);
                    ReadField(step, "IsLoop", item.IsLoop);
                    // Only the callback's name is stored, under a field named differently from its
                    // JSON key: "CallBack" fills CallBackName.
                    ReadField(step, "CallBack", item.CallBackName);
                }
        });
}
} // namespace VornFramework
