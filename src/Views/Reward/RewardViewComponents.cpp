/*
 * Ties the type names used in templates to four component types: the reward cell, the reward
 * popup, the chest screen and the chest popup. Each registration pairs a name with a reader that
 * gets the new component, its JSON and the template context, and copies the JSON into the
 * component's members. Plain values go through ReadField, references to other objects through
 * ReadRef, which also needs the context. The readers capture nothing, so they share no state and
 * their order does not matter. Registration has to happen before a template naming one of these
 * types is built.
 */
#include "Views/Reward/RewardViewComponents.h"

#include "Engine/Core/ComponentRegistry.h"
#include "Engine/Core/RectTransform.h"
#include "Engine/Render/SpriteAtlas.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Layout/AspectRatioFitter.h"
#include "Engine/UI/Layout/HorizontalLayoutGroup.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UIParticle.h"
#include "Views/Chest/ChestDetailView.h"
#include "Views/Chest/ChestProgressView.h"
#include "Views/Common/ViewRegistration.h"
#include "Views/Reward/ItemView.h"
#include "Views/Reward/RewardView.h"
#include "VornFramework/UI/RotateSelf.h"
#include "VornFramework/UI/SpineSequence.h"
#include "VornFramework/UIModule/Internal/FieldReaders.h"

#include <nlohmann/json.hpp>

using VornFramework::Detail::ReadField;
using VornFramework::Detail::ReadRef;
using Json = nlohmann::json;
using Engine::TemplateContext;

void RegisterRewardViewComponents()
{
    // The cell goes straight to the component registry, while the three views below go through
    // RegisterView. RewardView holds handles to several of these cells, one set per showing, so
    // the references here belong to one cell and not to the popup.
    Engine::ComponentRegistry::Register<ItemView>("ItemView",
                                                  [](ItemView& c, const Json& j, const TemplateContext& ctx)
                                                  {
                                                      ReadRef(j, "IconRatioFitter", ctx, c.IconRatioFitter);
                                                      ReadRef(j, "Rect", ctx, c.Rect);
                                                      ReadRef(j, "ImgReward", ctx, c.ImgReward);
                                                      ReadRef(j, "TxtNum", ctx, c.TxtNum);
                                                  });
    // The keys repeat the member names, leading underscore included, but they are plain strings.
    // Renaming a member leaves its key behind without a compile error, so existing templates keep
    // working only while the key text stays as it is.
    RegisterView<RewardView>("RewardView",
                             [](RewardView& v, const Json& j, const TemplateContext& c)
                             {
                                 // Skins and opening animations are names held as text, with a
                                 // default in the class. A template that sets "_starBoxSkin" to
                                 // "Green" replaces "Blue" for that popup without a change in
                                 // code.
                                 ReadField(j, "_starBoxSkin", v._starBoxSkin);
                                 ReadField(j, "_levelBoxSkin", v._levelBoxSkin);
                                 ReadField(j, "_levelRushBoxSkin", v._levelRushBoxSkin);
                                 ReadField(j, "_bagSkin", v._bagSkin);
                                 ReadField(j, "_boxInitAnim", v._boxInitAnim);
                                 ReadField(j, "_bagInitAnim", v._bagInitAnim);
                                 // The timings are handed over as written, with no clamp in this
                                 // reader. That differs from "reward_btn_show_delay", which has
                                 // ClampClaimBtnShowDelay to bound it. For example, "_delayTime":
                                 // 1.2 takes the place of the default 0.9.
                                 ReadField(j, "_animChestPauseTime", v._animChestPauseTime);
                                 ReadField(j, "_animChestMoveTime", v._animChestMoveTime);
                                 ReadField(j, "_delayTime", v._delayTime);
                                 ReadField(j, "_delayBagTime", v._delayBagTime);
                                 ReadField(j, "_animRewardShowTime", v._animRewardShowTime);
                                 ReadRef(j, "_horizontalRewards", c, v._horizontalRewards);
                                 // Box and bag are both bound whatever the popup will open. The
                                 // choice is made for each showing by the SpineType in
                                 // RewardViewData, and the view is kept between showings
                                 // (DontDestroy), so one instance has to be ready for either.
                                 ReadRef(j, "_boxSpineSequence", c, v._boxSpineSequence);
                                 ReadRef(j, "_bagSpineSequence", c, v._bagSpineSequence);
                                 ReadRef(j, "_imgRewardTitle", c, v._imgRewardTitle);
                                 ReadRef(j, "_cgBtns", c, v._cgBtns);
                                 ReadRef(j, "_btnClaim", c, v._btnClaim);
                                 ReadRef(j, "_btnTxtClaim", c, v._btnTxtClaim);
                                 ReadRef(j, "_btnClaimAD", c, v._btnClaimAD);
                                 ReadRef(j, "_txtADMul", c, v._txtADMul);
                                 ReadRef(j, "_transRewardTargetPos", c, v._transRewardTargetPos);
                                 ReadRef(j, "_particleBoxBack", c, v._particleBoxBack);
                                 ReadRef(j, "_particleBoxFront", c, v._particleBoxFront);
                                 ReadRef(j, "_particleBagFront", c, v._particleBagFront);
                                 ReadRef(j, "_rotateBagBack", c, v._rotateBagBack);
                                 // These three members have the same handle type, so the compiler
                                 // accepts a key paired with the wrong one: "_rectBag" read into
                                 // _rectBox would build and show up only on screen. Check key and
                                 // member together when editing these lists.
                                 ReadRef(j, "_rectBox", c, v._rectBox);
                                 ReadRef(j, "_rectBag", c, v._rectBag);
                                 ReadRef(j, "_rectRewardParent", c, v._rectRewardParent);
                             });
    // Apart from the slider time, everything this screen takes is a reference. Several come as a
    // level and a star counterpart, so a new reference for one chest usually needs its twin.
    RegisterView<ChestProgressView>("ChestProgressView",
                                    [](ChestProgressView& v, const Json& j, const TemplateContext& c)
                                    {
                                        ReadField(j, "_sliderAnimTime", v._sliderAnimTime);
                                        ReadRef(j, "_imgMaxCombo", c, v._imgMaxCombo);
                                        ReadRef(j, "_rotateLevelLight", c, v._rotateLevelLight);
                                        ReadRef(j, "_rotateStarLight", c, v._rotateStarLight);
                                        ReadRef(j, "_transStarTargetPos", c, v._transStarTargetPos);
                                        ReadRef(j, "_btnHome", c, v._btnHome);
                                        ReadRef(j, "_btnNext", c, v._btnNext);
                                        ReadRef(j, "_imgSliderLevel", c, v._imgSliderLevel);
                                        ReadRef(j, "_txtLevelSlider", c, v._txtLevelSlider);
                                        ReadRef(j, "_imgSliderStar", c, v._imgSliderStar);
                                        ReadRef(j, "_txtStarSlider", c, v._txtStarSlider);
                                        ReadRef(j, "_cgBtns", c, v._cgBtns);
                                        ReadRef(j, "_transStarChest", c, v._transStarChest);
                                        ReadRef(j, "_transLevelChest", c, v._transLevelChest);
                                    });
    RegisterView<ChestDetailView>("ChestDetailView",
                                  [](ChestDetailView& v, const Json& j, const TemplateContext& c)
                                  {
                                      ReadRef(j, "_txtTitle", c, v._txtTitle);
                                      ReadRef(j, "_btnMask", c, v._btnMask);
                                      ReadRef(j, "_btnClose", c, v._btnClose);
                                      ReadRef(j, "_imgChest", c, v._imgChest);
                                      ReadRef(j, "_imgSliderFill", c, v._imgSliderFill);
                                      ReadRef(j, "_txtSlider", c, v._txtSlider);
                                      ReadRef(j, "_txtDesc", c, v._txtDesc);
                                      ReadRef(j, "_txtPlayBtn", c, v._txtPlayBtn);
                                      ReadRef(j, "_btnPlay", c, v._btnPlay);
                                      // The template can only name a sprite, while the member
                                      // holds what the atlas resolves that name to. The name is
                                      // therefore read into a local first and never stored in the
                                      // view.
                                      std::string sprite;
                                      ReadField(j, "_spriteChestLevel", sprite);
                                      // With no name given, the atlas is not asked and the member
                                      // keeps the value it already had.
                                      if (!sprite.empty())
                                          v._spriteChestLevel = Engine::SpriteAtlas::Resolve(sprite);
                                  });
}
