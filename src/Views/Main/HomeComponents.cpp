/*
 * Binds the home screen's views and fragments to the names and JSON keys used by their templates.
 * Each registration pairs a type name with a function that copies references from the template's
 * JSON into the handles of a new component. The functions capture nothing and write only to the
 * component they are given, so the registrations do not depend on each other. The strings are a
 * contract with the template data: renaming a C++ member is harmless, but changing a key breaks
 * the link to existing templates.
 */
#include "Views/Main/HomeComponents.h"

#include "Engine/Animation/SkeletonAnimation.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/EventTrigger.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/PageScroller.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/Selectable.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/Toggle.h"
#include "Views/Common/ViewRegistration.h"
#include "Views/DiaHunt/DiaHuntLabel.h"
#include "Views/Guide/PlayGuideView.h"
#include "Views/Guide/RocketGuideView.h"
#include "Views/Guide/TutorialConfirmView.h"
#include "Views/Guide/TutorialTipView.h"
#include "Views/Main/MainFragment.h"
#include "Views/Main/MainView.h"
#include "Views/Main/ThemeFragment.h"
#include "Views/Setting/SettingView.h"
#include "VornFramework/UI/BtnToggle.h"
#include "VornFramework/UI/CoinLabel.h"
#include "VornFramework/UI/RotateSelf.h"
#include "VornFramework/UIModule/Internal/FieldReaders.h"

using Engine::TemplateContext;
using Json = nlohmann::json;
using VornFramework::Detail::ReadRef;

// The handles have to be filled before a component's OnInitView runs. MainView and MainFragment,
// for instance, attach their click listeners there once and skip any handle that is still empty.
void RegisterHomeComponents()
{
    RegisterView<MainView>("MainView",
                           [](MainView& v, const Json& j, const TemplateContext& c)
                           {
                               // MainView takes the height of _rectBottom off the height of _panel
                               // to size both tabs. Without _panel the tabs are not resized, and
                               // without _rectBottom nothing is subtracted.
                               ReadRef(j, "_panel", c, v._panel);
                               ReadRef(j, "_btnSetting", c, v._btnSetting);
                               ReadRef(j, "_coinLabel", c, v._coinLabel);
                               ReadRef(j, "_scroll", c, v._scroll);
                               // The two tabs are components of their own, registered below.
                               // MainView only refers to them and forwards its init, show, update
                               // and close calls.
                               ReadRef(j, "_mainFragment", c, v._mainFragment);
                               ReadRef(j, "_themeFragment", c, v._themeFragment);
                               ReadRef(j, "_rectBottom", c, v._rectBottom);
                               // Toggles and icons work in pairs, one of each per tab, and
                               // MainView::ShowFragment switches all four together.
                               ReadRef(j, "_toggleMain", c, v._toggleMain);
                               ReadRef(j, "_toggleTheme", c, v._toggleTheme);
                               ReadRef(j, "_iconMain", c, v._iconMain);
                               ReadRef(j, "_iconTheme", c, v._iconTheme);
                               // This key has no leading underscore, unlike its neighbours, and
                               // has to match the template exactly.
                               ReadRef(j, "EventTrigger", c, v.EventTrigger);
                           });
    // Fragments go straight to the component registry, while the popups and the main view go
    // through RegisterView.
    Engine::ComponentRegistry::Register<MainFragment>(
        "MainFragment",
        [](MainFragment& f, const Json& j, const TemplateContext& c)
        {
            ReadRef(j, "_btnChestLevel", c, f._btnChestLevel);
            ReadRef(j, "_btnChestStar", c, f._btnChestStar);
            ReadRef(j, "_btnLevel", c, f._btnLevel);
            ReadRef(j, "_btnLevelRush", c, f._btnLevelRush);
            // Reads a list of references. Its order matters, since MainFragment gives label i the
            // entry at position i.
            VornFramework::Detail::ReadRefs(j, "_diaHuntArr", c, f._diaHuntArr);
            ReadRef(j, "_txtLevel", c, f._txtLevel);
            ReadRef(j, "_rotateSun", c, f._rotateSun);
            // Each chest bar consists of an image and a text that are updated together. Either may
            // be left out, as SetBar tests them separately.
            ReadRef(j, "_imgLevelSlider", c, f._imgLevelSlider);
            ReadRef(j, "_txtLevelSlider", c, f._txtLevelSlider);
            ReadRef(j, "_imgStarSlider", c, f._imgStarSlider);
            ReadRef(j, "_txtStarSlider", c, f._txtStarSlider);
            ReadRef(j, "_txtLevelRushTime", c, f._txtLevelRushTime);
        });
    Engine::ComponentRegistry::Register<ThemeFragment>(
        "ThemeFragment",
        [](ThemeFragment& f, const Json& j, const TemplateContext& c)
        {
            // The same key as in MainView but a different scroll, because keys are looked up in
            // the JSON of the component being read.
            ReadRef(j, "_scroll", c, f._scroll);
            ReadRef(j, "_btnTop", c, f._btnTop);
            ReadRef(j, "_btnBottom", c, f._btnBottom);
            ReadRef(j, "_scrollContent", c, f._scrollContent);
            ReadRef(j, "_cell", c, f._cell);
            // Read as a plain field without the template context, unlike the references around it.
            VornFramework::Detail::ReadField(j, "_cellTemplate", f._cellTemplate);
            ReadRef(j, "_cellEnd", c, f._cellEnd);
        });
    // The home screen's settings button asks for this view by the same string, so the two have to
    // change together.
    RegisterView<SettingView>("SettingView",
                              [](SettingView& v, const Json& j, const TemplateContext& c)
                              {
                                  ReadRef(j, "_btnMask", c, v._btnMask);
                                  ReadRef(j, "_btnClose", c, v._btnClose);
                                  ReadRef(j, "_toggleMusic", c, v._toggleMusic);
                                  ReadRef(j, "_toggleSound", c, v._toggleSound);
                                  ReadRef(j, "_toggleNotification", c, v._toggleNotification);
                                  ReadRef(j, "_toggleVibration", c, v._toggleVibration);
                                  ReadRef(j, "_restoreGroup", c, v._restoreGroup);
                                  ReadRef(j, "_btnRestore", c, v._btnRestore);
                                  ReadRef(j, "_btnHowToPlay", c, v._btnHowToPlay);
                                  ReadRef(j, "_btnContact", c, v._btnContact);
                                  ReadRef(j, "_btnPrivacy", c, v._btnPrivacy);
                                  ReadRef(j, "_btnTerms", c, v._btnTerms);
                                  ReadRef(j, "_btnVersion", c, v._btnVersion);
                                  ReadRef(j, "_txtVersion", c, v._txtVersion);
                                  ReadRef(j, "_txtUserId", c, v._txtUserId);
                              });
    RegisterView<PlayGuideView>("PlayGuideView",
                                [](PlayGuideView& v, const Json& j, const TemplateContext& c)
                                {
                                    ReadRef(j, "_btnClose", c, v._btnClose);
                                    ReadRef(j, "_txtGuide", c, v._txtGuide);
                                    ReadRef(j, "_pageScroller", c, v._pageScroller);
                                    ReadRef(j, "_skeletonFirstPage", c, v._skeletonFirstPage);
                                });
    RegisterView<RocketGuideView>("RocketGuideView",
                                  [](RocketGuideView& v, const Json& j, const TemplateContext& c)
                                  {
                                      ReadRef(j, "_btnClose", c, v._btnClose);
                                      ReadRef(j, "_btnOk", c, v._btnOk);
                                  });
    // The two tutorial views share a key for their text but are separate types, so each needs its
    // own registration.
    RegisterView<TutorialTipView>("TutorialTipView",
                                  [](TutorialTipView& v, const Json& j, const TemplateContext& c)
                                  { ReadRef(j, "_txtTutorialTip", c, v._txtTutorialTip); });
    RegisterView<TutorialConfirmView>("TutorialConfirmView",
                                      [](TutorialConfirmView& v, const Json& j, const TemplateContext& c)
                                      {
                                          ReadRef(j, "_txtTutorialTip", c, v._txtTutorialTip);
                                          ReadRef(j, "_btnOk", c, v._btnOk);
                                      });
}
