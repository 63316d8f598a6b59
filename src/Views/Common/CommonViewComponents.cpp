/*
 * Connects the shared views to the rest of the program in two independent steps.
 * RegisterCommonViewComponents gives each view type a name and a reader that copies references
 * from the template's JSON into the view's handles. InstallCommonViewHooks hands out callbacks, so
 * that the level code can reach the curtain and the message box through them; the views themselves
 * are opened later, when a callback runs.
 */
#include "Views/Common/CommonViewComponents.h"

#include "Engine/Animation/SkeletonAnimation.h"
#include "Engine/Core/ComponentRegistry.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Views/Common/CurtainView.h"
#include "Views/Common/LoadingView.h"
#include "Views/Common/MessageView.h"
#include "Views/Common/TipView.h"
#include "Views/Common/ViewRegistration.h"
#include "Views/Level/LevelView.h"
#include "VornFramework/UI/RotateSelf.h"
#include "VornFramework/UIModule/GameViewMgr.h"
#include "VornFramework/UIModule/Internal/FieldReaders.h"

#include <nlohmann/json.hpp>

using VornFramework::Detail::ReadRef;
using Json = nlohmann::json;
using Engine::TemplateContext;

void RegisterCommonViewComponents()
{
    // The quoted keys must match the template's JSON, so renaming a member here does not rename
    // its key there.
    RegisterView<CurtainView>("CurtainView", [](CurtainView& v, const Json& j, const TemplateContext& c)
                              { ReadRef(j, "_curtainSkeleton", c, v._curtainSkeleton); });
    RegisterView<LoadingView>("LoadingView", [](LoadingView& v, const Json& j, const TemplateContext& c)
                              { ReadRef(j, "_rotate", c, v._rotate); });
    RegisterView<MessageView>("MessageView",
                              [](MessageView& v, const Json& j, const TemplateContext& c)
                              {
                                  ReadRef(j, "_txtContent", c, v._txtContent);
                                  ReadRef(j, "_btnMask", c, v._btnMask);
                                  ReadRef(j, "_btnClose", c, v._btnClose);
                                  ReadRef(j, "_btnYes", c, v._btnYes);
                                  ReadRef(j, "_btnNo", c, v._btnNo);
                              });
    RegisterView<TipView>("TipView",
                          [](TipView& v, const Json& j, const TemplateContext& c)
                          {
                              ReadRef(j, "_txtContent", c, v._txtContent);
                              ReadRef(j, "_rectPanel", c, v._rectPanel);
                          });
}

void InstallCommonViewHooks()
{
    CurtainView::InstallHooks();
    TipUtil::InstallHooks();
    LevelView::SetMessageBox(
        [](const std::string& text, std::function<void()> claim, std::function<void()> dismiss)
        {
            // The result tells the caller whether a box was requested. The manager is tested first
            // because MessageView::Show returns nothing, and without a manager it discards both
            // actions unrun.
            if (!VornFramework::UIModule::GameViewMgr::Instance())
                return false;
            MessageView::Show(text, std::move(claim), std::move(dismiss));
            return true;
        });
}
