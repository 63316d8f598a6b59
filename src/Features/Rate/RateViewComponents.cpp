/*
 * Lets JSON templates create the star row and the rating view and fill their fields. The readers
 * take plain values as they are and turn references to other template objects into handles, which
 * RateStar and RateView use once the prompt shows. Registration has to come before a template that
 * names these types is built.
 */
#include "Features/Rate/RateViewComponents.h"

#include "Engine/Core/ComponentRegistry.h"
#include "Engine/Core/RectTransform.h"
#include "Engine/Render/SpriteAtlas.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/Text.h"
#include "Features/Rate/RateStar.h"
#include "Features/Rate/RateView.h"
#include "Views/Common/ViewRegistration.h"
#include "VornFramework/UIModule/Internal/FieldReaders.h"

#include <nlohmann/json.hpp>

using VornFramework::Detail::ReadField;
using VornFramework::Detail::ReadRef;
using VornFramework::Detail::ReadRefs;
using Json = nlohmann::json;
using Engine::TemplateContext;

void RegisterRateComponents()
{
    Engine::ComponentRegistry::Register<RateStar>("RateStar",
                                                  [](RateStar& c, const Json& j, const TemplateContext& ctx)
                                                  {
                                                      // Only a starting value: InitRateStar overwrites it
                                                      // through SetInteractable.
                                                      ReadField(j, "Interactable", c.Interactable);
                                                      std::string sprite;
                                                      ReadField(j, "SpriteStarOn", sprite);
                                                      // Without a name SpriteStarOn stays null, and a lit
                                                      // star then looks like an unlit one.
                                                      if (!sprite.empty())
                                                          c.SpriteStarOn =
                                                              Engine::SpriteAtlas::Resolve(sprite);
                                                      // The order in the template sets the counts: the
                                                      // first button gives 1 star, or 5 of 5 right to
                                                      // left.
                                                      ReadRefs(j, "BtnStars", ctx, c.BtnStars);
                                                  });
    RegisterView<RateView>("RateView",
                           [](RateView& v, const Json& j, const TemplateContext& c)
                           {
                               // The strings are the template's keys and have to match it letter
                               // for letter.
                               ReadRef(j, "_panelRate", c, v._panelRate);
                               ReadRef(j, "_panelThank", c, v._panelThank);
                               // The close button has two references: _btnClose takes the tap,
                               // _rectClose is what ApplyReadingDirection moves.
                               ReadRef(j, "_btnClose", c, v._btnClose);
                               ReadRef(j, "_rectClose", c, v._rectClose);
                               ReadRef(j, "_partStar", c, v._partStar);
                               ReadRef(j, "_partFeedback", c, v._partFeedback);
                               // OnShow binds both rows to the same callback, and a count chosen
                               // in one lights in the other too.
                               ReadRef(j, "_rateStarTop", c, v._rateStarTop);
                               ReadRef(j, "_rateStarFeedback", c, v._rateStarFeedback);
                               ReadRef(j, "_inputFeedback", c, v._inputFeedback);
                               ReadRef(j, "_txtPlaceholder", c, v._txtPlaceholder);
                               ReadRef(j, "_txtContent", c, v._txtContent);
                               ReadRef(j, "_btnSubmit", c, v._btnSubmit);
                               ReadRef(j, "_btnOK", c, v._btnOK);
                           });
}
