/*
 * Fills the components of both event popups from JSON templates. Each registration pairs a type
 * name with a reader that receives a component, its JSON object and the template context, and
 * writes into the component's fields. Plain values go through ReadField, links to other objects
 * through ReadRef or ReadRefs, which also take the context, and colours and clock hands through
 * two local helpers. The keys are strings that the compiler can't check against the members, so
 * renaming a member leaves its key as it was, and templates must keep using the key spelled here.
 */
#include "Views/LevelRush/EventViewComponents.h"

#include "Engine/Core/ComponentRegistry.h"
#include "Engine/Render/SpriteAtlas.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RecyclingScrollList.h"
#include "Engine/UI/Selectable.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UIParticle.h"
#include "Views/Common/ViewRegistration.h"
#include "Views/DiaHunt/DiaGiftItem.h"
#include "Views/DiaHunt/DiaHuntLabel.h"
#include "Views/DiaHunt/DiaHuntView.h"
#include "Views/LevelRush/LevelRushNode.h"
#include "Views/LevelRush/LevelRushView.h"
#include "Views/LevelRush/PopReward.h"
#include "Views/LevelRush/RushCellView.h"
#include "Views/Reward/ItemView.h"
#include "VornFramework/UI/RotateSelf.h"
#include "VornFramework/UI/SpriteAspectRatioFitter.h"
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

// Overwrites the colour only when the key exists, holds a string and that string parses; in any
// other case the caller's value stays. A LevelRushNode template without "litColor" therefore keeps
// the member default of 1.0, 0.78, 0.2, 1.0.
void ReadColor(const Json& j, const char* key, Engine::Color& color)
{
    // The is_string test has to come before get, which throws on a value of another JSON type.
    if (auto found = j.find(key); found != j.end() && found->is_string())
        if (auto parsed = Engine::Color::Parse(found->get<std::string>()))
            color = *parsed;
}

// Both popups have the same kind of clock, so its references are read in one place. The slot
// decides the role: hands[0] is the hour hand and hands[1] the minute hand. The two keys sit
// directly in the view's own JSON object, not in a nested clock object.
void ReadClock(const Json& j, const TemplateContext& c, EventPopupParts::EventClock& clock)
{
    ReadRef(j, "_hourHand", c, clock.hands[0]);
    ReadRef(j, "_minuteHand", c, clock.hands[1]);
}
} // namespace

// The two popups register through RegisterView, the widgets directly with ComponentRegistry. None
// of the readers captures anything, so they keep no state from one component to the next, and
// whatever a reader needs must come in through its three parameters.
void RegisterEventViewComponents()
{
    ComponentRegistry::Register<PopReward>("PopReward",
                                           [](PopReward& p, const Json& j, const TemplateContext& c)
                                           { ReadRefs(j, "Rewards", c, p.Rewards); });
    ComponentRegistry::Register<LevelRushNode>("LevelRushNode",
                                               [](LevelRushNode& n, const Json& j, const TemplateContext& c)
                                               {
                                                   ReadRef(j, "_imgNode", c, n._imgNode);
                                                   ReadRef(j, "_chestSelectable", c, n._chestSelectable);
                                                   ReadRef(j, "_btnChest", c, n._btnChest);
                                                   ReadRef(j, "_txtLevel", c, n._txtLevel);
                                                   // These two keys have no leading underscore, unlike
                                                   // the references above, and differ from the member
                                                   // names in the case of their first letter.
                                                   ReadColor(j, "litColor", n.LitColor);
                                                   ReadColor(j, "unlitColor", n.UnlitColor);
                                               });
    ComponentRegistry::Register<RushCellView>("RushCellView",
                                              [](RushCellView& v, const Json& j, const TemplateContext& c)
                                              {
                                                  ReadRef(j, "_slider", c, v._slider);
                                                  ReadRefs(j, "_nodes", c, v._nodes);
                                                  ReadField(j, "_nodeSliderValues", v._nodeSliderValues);
                                              });
    RegisterView<LevelRushView>("LevelRushView",
                                [](LevelRushView& v, const Json& j, const TemplateContext& c)
                                {
                                    ReadField(j, "_cellViewSize", v._cellViewSize);
                                    ReadRef(j, "_btnMask", c, v._btnMask);
                                    ReadRef(j, "_btnClose", c, v._btnClose);
                                    ReadRef(j, "_txtDesc", c, v._txtDesc);
                                    ReadRef(j, "_txtTime", c, v._txtTime);
                                    ReadRef(j, "_btnPlay", c, v._btnPlay);
                                    ReadRef(j, "_txtPlay", c, v._txtPlay);
                                    ReadRef(j, "_scroller", c, v._scroller);
                                    // Three separate keys fill one array, so the index carries the
                                    // meaning: 0 is the first cell, 1 a middle cell and 2 the
                                    // last. Code that indexes _cellTemplateKeys depends on this
                                    // order.
                                    ReadField(j, "_firstCell", v._cellTemplateKeys[0]);
                                    ReadField(j, "_middleCell", v._cellTemplateKeys[1]);
                                    ReadField(j, "_lastCell", v._cellTemplateKeys[2]);
                                    ReadClock(j, c, v._clock);
                                });
    ComponentRegistry::Register<DiaGiftItem>("DiaGiftItem",
                                             [](DiaGiftItem& g, const Json& j, const TemplateContext& c)
                                             {
                                                 ReadRef(j, "_imgBag", c, g._imgBag);
                                                 ReadRef(j, "_rect", c, g._rect);
                                                 ReadRef(j, "_btn", c, g._btn);
                                                 ReadRef(j, "_popReward", c, g._popReward);
                                             });
    ComponentRegistry::Register<DiaHuntLabel>("DiaHuntLabel",
                                              [](DiaHuntLabel& l, const Json& j, const TemplateContext& c)
                                              {
                                                  // A plain value among references, so it is read
                                                  // without the context.
                                                  ReadField(j, "CollectAnimDelayTime",
                                                            l.CollectAnimDelayTime);
                                                  ReadRef(j, "_txtProgress", c, l._txtProgress);
                                                  ReadRef(j, "_imgProgress", c, l._imgProgress);
                                                  ReadRef(j, "_iconAspect", c, l._iconAspect);
                                                  ReadRef(j, "_rectAdd", c, l._rectAdd);
                                                  ReadRef(j, "_addIconAspect", c, l._addIconAspect);
                                                  ReadRef(j, "_txtAdd", c, l._txtAdd);
                                                  ReadRef(j, "_particle", c, l._particle);
                                                  ReadRef(j, "_transReward", c, l._transReward);
                                                  ReadRef(j, "_btnIcon", c, l._btnIcon);
                                              });
    RegisterView<DiaHuntView>("DiaHuntView",
                              [](DiaHuntView& v, const Json& j, const TemplateContext& c)
                              {
                                  // The template names the sprite as a string, which is resolved
                                  // here, so the view holds the result and not the name. A missing
                                  // key or a value of another type skips the lookup and leaves
                                  // _bagClose as it was.
                                  if (auto bag = j.find("_bagClose"); bag != j.end() && bag->is_string())
                                      v._bagClose = Engine::SpriteAtlas::Resolve(bag->get<std::string>());
                                  ReadRef(j, "_txtTitle", c, v._txtTitle);
                                  ReadRef(j, "_txtDesc", c, v._txtDesc);
                                  ReadRef(j, "_imgContent", c, v._imgContent);
                                  ReadRef(j, "_sliderIcon", c, v._sliderIcon);
                                  ReadRef(j, "_btnMask", c, v._btnMask);
                                  ReadRef(j, "_btnClose", c, v._btnClose);
                                  ReadRef(j, "_slider", c, v._slider);
                                  ReadRef(j, "_rectSlider", c, v._rectSlider);
                                  ReadRef(j, "_txtTime", c, v._txtTime);
                                  ReadRef(j, "_btnPlay", c, v._btnPlay);
                                  ReadRef(j, "_txtPlay", c, v._txtPlay);
                                  ReadRefs(j, "_diaGifts", c, v._diaGifts);
                                  ReadClock(j, c, v._clock);
                              });
}
