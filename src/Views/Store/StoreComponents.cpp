/*
 * Connects the store's views and cells to their templates by registering each type under a name
 * with a function that reads its fields from JSON. The views go through RegisterView, while the
 * cells are plain behaviours and go straight to the component registry. The JSON keys match the
 * member names letter for letter, so renaming a key here means changing the templates too.
 */
#include "Views/Store/StoreComponents.h"

#include "Engine/Core/ComponentRegistry.h"
#include "Engine/Core/RectTransform.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/Text.h"
#include "Views/Common/ViewRegistration.h"
#include "Views/Reward/ItemView.h"
#include "Views/Store/IAPLoadingView.h"
#include "Views/Store/IAPRewardView.h"
#include "Views/Store/ProductCellView.h"
#include "Views/Store/StoreView.h"
#include "VornFramework/UIModule/Internal/FieldReaders.h"

#include <nlohmann/json.hpp>

using Engine::TemplateContext;
using Json = nlohmann::json;
using VornFramework::Detail::ReadField;
using VornFramework::Detail::ReadRef;

namespace
{
// The fields of the common base class, read first by all three cell kinds before they add their
// own.
void ReadCellFields(ProductCellView& v, const Json& j, const TemplateContext& c)
{
    ReadRef(j, "_objLabelOnce", c, v._objLabelOnce);
    ReadRef(j, "_objLabelBonus", c, v._objLabelBonus);
    ReadRef(j, "_txtBonus", c, v._txtBonus);
    ReadRef(j, "_imgBgTag", c, v._imgBgTag);
    ReadRef(j, "_objOffParent", c, v._objOffParent);
    ReadRef(j, "_txtOff", c, v._txtOff);
    ReadRef(j, "_imgTag", c, v._imgTag);
    ReadRef(j, "_imgBundle", c, v._imgBundle);
    ReadRef(j, "_btnBuy", c, v._btnBuy);
    ReadRef(j, "_txtPrice", c, v._txtPrice);
}
} // namespace

void RegisterStoreComponents()
{
    RegisterView<StoreView>("StoreView",
                            [](StoreView& v, const Json& j, const TemplateContext& c)
                            {
                                ReadRef(j, "_btnClose", c, v._btnClose);
                                ReadRef(j, "_storeScroll", c, v._storeScroll);
                                // The key is spelled this way in the template as well; correcting
                                // it on one side only would leave the store without a parent for
                                // its cells.
                                ReadRef(j, "_scollContent", c, v._scollContent);
                                // ReadField takes plain values and needs no context, unlike
                                // ReadRef, which gets the context to find an object. These three
                                // are the template keys that StoreView::CreateCell instantiates.
                                ReadField(j, "_pfbProductAD", v._pfbProductAD);
                                ReadField(j, "_pfbProductBundle", v._pfbProductBundle);
                                ReadField(j, "_pfbProductCoin", v._pfbProductCoin);
                                ReadField(j, "PfbPropItem", v.PfbPropItem);
                                // Order matters in the three picture lists, because StoreView
                                // picks by fixed index. Here 0 is the fallback, 1 is purple and 2
                                // is orange.
                                ReadField(j, "_tagBgSprites", v._tagBgSprites);
                                // Index 1 is the BestPrice picture, 2 is HotSale, and 0 serves the
                                // rest.
                                ReadField(j, "_tagTxtSprites", v._tagTxtSprites);
                                // Four entries are expected; GetPropSprite maps item ids to
                                // indexes 1 to 3 and uses 0 for other ids.
                                ReadField(j, "_propSprites", v._propSprites);
                            });
    RegisterView<IAPLoadingView>("IAPLoadingView",
                                 [](IAPLoadingView& v, const Json& j, const TemplateContext& c)
                                 {
                                     ReadRef(j, "_transRotate", c, v._transRotate);
                                     ReadField(j, "_rotateSpeed", v._rotateSpeed);
                                 });
    RegisterView<IAPRewardView>("IAPRewardView",
                                [](IAPRewardView& v, const Json& j, const TemplateContext& c)
                                {
                                    ReadRef(j, "_btnClaim", c, v._btnClaim);
                                    // The list is optional; without it the popup has no cells to
                                    // fill. The order of the paths becomes the order in which
                                    // rewards are shown.
                                    if (auto cells = j.find("_itemViews"); cells != j.end())
                                        for (const auto& path : *cells)
                                        {
                                            Engine::Handle<ItemView> cell;
                                            // ReadRef looks a path up by key, so each array
                                            // element is wrapped in a small object with a single
                                            // key to reuse the same lookup.
                                            ReadRef(Json{{"cell", path}}, "cell", c, cell);
                                            v._itemViews.push_back(cell);
                                        }
                                });
    Engine::ComponentRegistry::Register<ProductADView>(
        "ProductADView",
        [](ProductADView& v, const Json& j, const TemplateContext& c) { ReadCellFields(v, j, c); });
    Engine::ComponentRegistry::Register<ProductBundleView>(
        "ProductBundleView",
        [](ProductBundleView& v, const Json& j, const TemplateContext& c)
        {
            // The shared fields go into the base part of the same object; only the title and the
            // prop grid are particular to bundles.
            ReadCellFields(v, j, c);
            ReadRef(j, "_txtTitle", c, v._txtTitle);
            ReadRef(j, "_transPropGrids", c, v._transPropGrids);
        });
    Engine::ComponentRegistry::Register<ProductCoinView>(
        "ProductCoinView",
        [](ProductCoinView& v, const Json& j, const TemplateContext& c)
        {
            ReadCellFields(v, j, c);
            // The text that ProductCoinView::InitKind fills with the pack's amount.
            ReadRef(j, "_txtDesc", c, v._txtDesc);
        });
}
