/*
 * Ties the theme components' template names to their C++ types, with one reader for each that
 * fills the component's fields from its JSON. ReadRef fills a handle with the help of the template
 * context, while ReadField takes a plain value and needs no context. The tile and the list style
 * are registered directly with the component registry, the three views through RegisterView. The
 * string keys are a contract with the templates: a member can be renamed freely, but a changed key
 * needs the same change in the templates.
 */
#include "Views/Theme/ThemeViewComponents.h"

#include "Engine/Core/ComponentRegistry.h"
#include "Engine/Core/RectTransform.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Selectable.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UIParticle.h"
#include "Views/Common/ViewRegistration.h"
#include "Views/Main/ThemeFragment.h"
#include "Views/Theme/ThemeItemView.h"
#include "Views/Theme/ThemeRewardView.h"
#include "Views/Theme/ThemeStyleView.h"
#include "Views/Theme/ThemeTipView.h"
#include "Views/Theme/ThemeView.h"
#include "VornFramework/UI/CoinLabel.h"
#include "VornFramework/UI/RotateSelf.h"
#include "VornFramework/UIModule/Internal/FieldReaders.h"

using Engine::TemplateContext;
using Json = nlohmann::json;
using VornFramework::Detail::ReadField;
using VornFramework::Detail::ReadRef;

// The readers capture nothing, so they stay valid after this call returns, however long the
// registry keeps them.
void RegisterThemeComponents()
{
    Engine::ComponentRegistry::Register<ThemeItemView>(
        "ThemeItemView",
        [](ThemeItemView& v, const Json& j, const TemplateContext& c)
        {
            ReadRef(j, "RectThemeItemView", c, v.RectThemeItemView);
            ReadRef(j, "btnTheme", c, v.btnTheme);
            ReadRef(j, "imgTheme", c, v.imgTheme);
            ReadRef(j, "objMask", c, v.objMask);
            ReadRef(j, "selectableFrame", c, v.selectableFrame);
            ReadRef(j, "objNewTip", c, v.objNewTip);
            ReadRef(j, "objLockBom", c, v.objLockBom);
            ReadRef(j, "txtLockLevel", c, v.txtLockLevel);
            ReadRef(j, "objLockAD", c, v.objLockAD);
            ReadRef(j, "txtLockCoin", c, v.txtLockCoin);
            ReadRef(j, "txtDownProgress", c, v.txtDownProgress);
            ReadRef(j, "rotateDownload", c, v.rotateDownload);
            ReadRef(j, "objDownload", c, v.objDownload);
        });
    Engine::ComponentRegistry::Register<ThemeStyleView>(
        "ThemeStyleView",
        [](ThemeStyleView& v, const Json& j, const TemplateContext& c)
        {
            ReadRef(j, "ImgTopBg", c, v.ImgTopBg);
            ReadRef(j, "TxtTitle", c, v.TxtTitle);
            // Starts from an empty list, so reading the same component twice does not append its
            // tiles a second time.
            v.ItemViews.clear();
            // A missing key, or one that is not an array, leaves the list empty instead of
            // failing. The lookup uses find because j is const, and operator[] on a const object
            // must not be given an absent key.
            if (auto slots = j.find("ItemViews"); slots != j.end() && slots->is_array())
            {
                for (const auto& path : *slots)
                {
                    // ReadRef looks a reference up by key in an object, but the array holds bare
                    // entries, so each is wrapped in a one-key object first: an entry "a/b"
                    // becomes {"slot": "a/b"} and is read back under "slot".
                    Json one{{"slot", path}};
                    Engine::Handle<ThemeItemView> tile;
                    ReadRef(one, "slot", c, tile);
                    // The handle is added whatever ReadRef made of it, so tile i in ItemViews
                    // stays entry i of the template's array.
                    v.ItemViews.push_back(tile);
                }
            }
        });
    RegisterView<ThemeView>("ThemeView",
                            [](ThemeView& v, const Json& j, const TemplateContext& c)
                            {
                                ReadRef(j, "_btnBack", c, v._btnBack);
                                ReadRef(j, "_coinLabel", c, v._coinLabel);
                                ReadRef(j, "_themeFragment", c, v._themeFragment);
                            });
    RegisterView<ThemeTipView>("ThemeTipView",
                               [](ThemeTipView& v, const Json& j, const TemplateContext& c)
                               {
                                   ReadRef(j, "_btnMask", c, v._btnMask);
                                   ReadRef(j, "_btnClose", c, v._btnClose);
                                   ReadRef(j, "_imgTheme", c, v._imgTheme);
                                   ReadRef(j, "_txtDesc", c, v._txtDesc);
                                   ReadRef(j, "_btn", c, v._btn);
                                   ReadRef(j, "_transBtnAD", c, v._transBtnAD);
                                   ReadRef(j, "_txtCoin", c, v._txtCoin);
                               });
    RegisterView<ThemeRewardView>("ThemeRewardView",
                                  [](ThemeRewardView& v, const Json& j, const TemplateContext& c)
                                  {
                                      ReadRef(j, "_objTitle", c, v._objTitle);
                                      ReadRef(j, "_particleBack", c, v._particleBack);
                                      ReadRef(j, "_imgTheme", c, v._imgTheme);
                                      ReadRef(j, "_rectThemeImg", c, v._rectThemeImg);
                                      ReadRef(j, "_txtUnlock", c, v._txtUnlock);
                                      ReadRef(j, "_cgBtns", c, v._cgBtns);
                                      ReadRef(j, "_btnReturn", c, v._btnReturn);
                                      ReadRef(j, "_btnUse", c, v._btnUse);
                                      // These two are plain values, not references to other
                                      // objects, hence ReadField without the context.
                                      ReadField(j, "_animStartDelayTime", v._animStartDelayTime);
                                      ReadField(j, "_animMoveTime", v._animMoveTime);
                                  });
}
