/*
 * Binds the type names used in UI template data to C++ components and views, and tells the
 * registry how to fill each one's fields from JSON. Plain values go through ReadField, while links
 * to other objects go through ReadRef or ReadRefs, which also take the template context. The
 * reader lambdas capture nothing and work only on the object, JSON and context passed to them.
 * Views such as LevelEndView later reach their buttons, images and labels through the handles
 * filled this way.
 */
#include "Views/Level/LevelDialogComponents.h"

#include "Engine/Core/ComponentRegistry.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/Selectable.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Text.h"
#include "Views/AD/ADLoadingView.h"
#include "Views/Common/ViewRegistration.h"
#include "Views/DiaHunt/DiaHuntLabel.h"
#include "Views/Level/CommonQuit.h"
#include "Views/Level/LevelEndView.h"
#include "Views/Level/LevelPauseView.h"
#include "Views/Level/LevelQuitView.h"
#include "Views/Level/LevelRushQuit.h"
#include "Views/Level/RushEndNode.h"
#include "Views/Level/StarLabelView.h"
#include "Views/Level/Tutorial/TutorialFinger.h"
#include "Views/LevelRush/LevelRushNode.h"
#include "Views/Reward/ItemView.h"
#include "Views/Reward/RewardViewComponents.h"
#include "VornFramework/UI/BtnToggle.h"
#include "VornFramework/UI/RotateSelf.h"
#include "VornFramework/UIModule/Internal/FieldReaders.h"

#include <nlohmann/json.hpp>

namespace
{
using Engine::ComponentRegistry;
using Engine::TemplateContext;
using Json = nlohmann::json;
using VornFramework::Detail::ReadField;
using VornFramework::Detail::ReadRef;
using VornFramework::Detail::ReadRefs;
using VornFramework::UIModule::ViewBase;

} // namespace

// Widgets go through ComponentRegistry::Register and dialogs through RegisterView, both keyed by a
// string. That string and the JSON keys are a contract with the data: a C++ member can be renamed
// freely, but changing a literal here cuts the link to data that still uses the old spelling.
void RegisterLevelDialogComponents()
{
    // The quit dialog shows its rewards in the reward popup's cells.
    RegisterRewardViewComponents();
    // This reader takes no template context, because Speed is a plain value and nothing has to be
    // looked up.
    ComponentRegistry::Register<VornFramework::RotateSelf>(
        "RotateSelf", [](VornFramework::RotateSelf& c, const Json& j) { ReadField(j, "Speed", c.Speed); });
    ComponentRegistry::Register<TutorialFinger>(
        "TutorialFinger", [](TutorialFinger& c, const Json& j, const TemplateContext& ctx)
        { ReadRef(j, "RectTutorial", ctx, c.RectTutorial); });
    // LevelEndView drives these nodes through Init, FillAll and FillEndNode, and the callback of
    // FillEndNode hands back the chest from which the reward popup starts.
    ComponentRegistry::Register<RushEndNode>("RushEndNode",
                                             [](RushEndNode& c, const Json& j, const TemplateContext& ctx)
                                             {
                                                 ReadRef(j, "_imgBarFill", ctx, c._imgBarFill);
                                                 ReadRef(j, "_imgNodeFill", ctx, c._imgNodeFill);
                                                 ReadRef(j, "_txtLevel", ctx, c._txtLevel);
                                                 ReadRef(j, "_chest", ctx, c._chest);
                                             });
    ComponentRegistry::Register<CommonQuit>("CommonQuit",
                                            [](CommonQuit& c, const Json& j, const TemplateContext& ctx)
                                            {
                                                ReadRef(j, "TxtWarn", ctx, c.TxtWarn);
                                                // ReadRefs fills a whole list from one key, so the
                                                // number of reward cells is set by the data and not
                                                // by this code.
                                                ReadRefs(j, "RewardItemViews", ctx, c.RewardItemViews);
                                            });
    ComponentRegistry::Register<LevelRushQuit>("LevelRushQuit",
                                               [](LevelRushQuit& c, const Json& j, const TemplateContext& ctx)
                                               {
                                                   ReadRef(j, "TxtWarn", ctx, c.TxtWarn);
                                                   ReadField(j, "_showNodeNumber", c._showNodeNumber);
                                                   ReadRef(j, "_slider", ctx, c._slider);
                                                   ReadRef(j, "_imgFill", ctx, c._imgFill);
                                                   // The data has two separate keys counted from 1,
                                                   // while the class keeps an array counted from 0:
                                                   // _node1 lands in _nodes[0] and _node2 in _nodes[1].
                                                   ReadRef(j, "_node1", ctx, c._nodes[0]);
                                                   ReadRef(j, "_node2", ctx, c._nodes[1]);
                                               });

    RegisterView<StarLabelView>("StarLabelView",
                                [](StarLabelView& v, const Json& j, const TemplateContext& ctx)
                                {
                                    // LevelEndView aims its star flight at this image; when the
                                    // handle is empty it skips the flight and settles the stars at
                                    // once.
                                    ReadRef(j, "ImgStar", ctx, v.ImgStar);
                                    ReadRef(j, "TxtStarNum", ctx, v.TxtStarNum);
                                    ReadRef(j, "_transCtrlPos", ctx, v._transCtrlPos);
                                    ReadRef(j, "_transStarTrailEffect", ctx, v._transStarTrailEffect);
                                    // This time is separate from the field of the same name in
                                    // LevelEndView, which uses its own value for the flight it
                                    // starts.
                                    ReadField(j, "StarFlyAnimTime", v.StarFlyAnimTime);
                                });
    RegisterView<LevelEndView>("LevelEndView",
                               [](LevelEndView& v, const Json& j, const TemplateContext& ctx)
                               {
                                   // NodeCount sets how many streak levels one slider window
                                   // spans, and RushEndNodes below supplies the nodes by index.
                                   // Keep the two equal: with NodeCount 5 and four nodes, index 4
                                   // yields null and the window's fifth level has no node of its
                                   // own.
                                   ReadField(j, "NodeCount", v.NodeCount);
                                   ReadField(j, "StarFlyAnimTime", v.StarFlyAnimTime);
                                   ReadRef(j, "_canvasGroupRushParent", ctx, v._canvasGroupRushParent);
                                   ReadRef(j, "_btnLevelRushLabel", ctx, v._btnLevelRushLabel);
                                   ReadRef(j, "_txtStarNum", ctx, v._txtStarNum);
                                   ReadRef(j, "_btnClaimAD", ctx, v._btnClaimAD);
                                   ReadRef(j, "_btnTxtClaim", ctx, v._btnTxtClaim);
                                   // LevelEndView shows either the _cgBtns group or this button,
                                   // never both, depending on the level won.
                                   ReadRef(j, "_btnClaim", ctx, v._btnClaim);
                                   // Gives the control point of the star's flight path;
                                   // LevelEndView falls back to the star's own position when it is
                                   // empty.
                                   ReadRef(j, "_transCtrlPos", ctx, v._transCtrlPos);
                                   ReadRef(j, "_transStar", ctx, v._transStar);
                                   ReadRef(j, "_starLight", ctx, v._starLight);
                                   ReadRef(j, "_transStarTrailEffect", ctx, v._transStarTrailEffect);
                                   ReadRef(j, "_cgBtns", ctx, v._cgBtns);
                                   ReadRef(j, "_rectRushLabel", ctx, v._rectRushLabel);
                                   ReadRef(j, "_rectRushParent", ctx, v._rectRushParent);
                                   ReadRef(j, "_rectRushNodeL", ctx, v._rectRushNodeL);
                                   ReadRef(j, "_rectRushNodeR", ctx, v._rectRushNodeR);
                                   ReadRef(j, "_imgRushNodeLFill", ctx, v._imgRushNodeLFill);
                                   // Order matters, since entry i stands for the window's first
                                   // streak level plus i.
                                   ReadRefs(j, "RushEndNodes", ctx, v.RushEndNodes);
                                   ReadRef(j, "RushFinishNode", ctx, v.RushFinishNode);
                                   // Order matters here too: label i shows the i-th hunt type
                                   // collected in the level, and labels past the last collected
                                   // type are hidden.
                                   ReadRefs(j, "_diaHuntLabels", ctx, v._diaHuntLabels);
                               });
    RegisterView<LevelQuitView>("LevelQuitView",
                                [](LevelQuitView& v, const Json& j, const TemplateContext& ctx)
                                {
                                    ReadRef(j, "_scroll", ctx, v._scroll);
                                    ReadRef(j, "_txtRestartAndQuit", ctx, v._txtRestartAndQuit);
                                    ReadRef(j, "_btnRestartAndQuit", ctx, v._btnRestartAndQuit);
                                    ReadRef(j, "_btnContinue", ctx, v._btnContinue);
                                    ReadRef(j, "_btnClose", ctx, v._btnClose);
                                    ReadRef(j, "_quitCommon", ctx, v._quitCommon);
                                    ReadRef(j, "_quitLevelRush", ctx, v._quitLevelRush);
                                });
    RegisterView<LevelPauseView>("LevelPauseView",
                                 [](LevelPauseView& v, const Json& j, const TemplateContext& ctx)
                                 {
                                     ReadRef(j, "_soundToggle", ctx, v._soundToggle);
                                     ReadRef(j, "_musicToggle", ctx, v._musicToggle);
                                     ReadRef(j, "_vibrationToggle", ctx, v._vibrationToggle);
                                     ReadRef(j, "_btnContinue", ctx, v._btnContinue);
                                     ReadRef(j, "_btnRestart", ctx, v._btnRestart);
                                     ReadRef(j, "_btnHome", ctx, v._btnHome);
                                     ReadRef(j, "_btnTheme", ctx, v._btnTheme);
                                     ReadRef(j, "_btnClose", ctx, v._btnClose);
                                     ReadRef(j, "_btnPlayGuide", ctx, v._btnPlayGuide);
                                 });
    // This name carries its namespace with dots, unlike the other names registered here, so the
    // data has to spell it in full.
    RegisterView<VornFramework::AD::ADLoadingView>(
        "VornFramework.AD.ADLoadingView",
        [](VornFramework::AD::ADLoadingView& v, const Json& j, const TemplateContext& ctx)
        {
            ReadRef(j, "_btnCancel", ctx, v._btnCancel);
            ReadRef(j, "_rotateSelf", ctx, v._rotateSelf);
        });
}
