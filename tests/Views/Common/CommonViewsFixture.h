#pragma once

#include "Support/LogCapture.h"
#include "GameData/StorageConfig/MainLevelHooks.h"
#include "Views/Common/CommonViewComponents.h"
#include "Views/Common/CurtainView.h"
#include "Views/Common/LoadingView.h"
#include "Views/Common/MessageView.h"
#include "Views/Common/TipView.h"
#include "Views/LevelDialogFixture.h"
#include "Views/Main/HomeComponents.h"
#include "Views/Main/MainView.h"

namespace ViewsTest
{
// The dialogs' fixture with the curtain, toast, message box, loading view and home screen
// registered and the level loader's curtain and toast pointed at them.
class CommonViewsFixture : public LevelDialogFixture
{
protected:
    void SetUp() override
    {
        LevelDialogFixture::SetUp();
        RegisterCommonViewComponents();
        RegisterHomeComponents();
        InstallCommonViewHooks();
        // Templates load over the next frames; once loaded, a view shows at once.
        mgr->LoadView<CurtainView>();
        mgr->LoadView<LoadingView>();
        mgr->LoadView<MessageView>();
        mgr->LoadView<TipView>();
        mgr->LoadView<MainView>();
        Step(5, 0.01f);
    }
    void TearDown() override
    {
        VornFramework::MainLevelHooks::Reset();
        LevelDialogFixture::TearDown();
    }

    template <class V> V* Shown() const
    {
        V* view = mgr->GetView<V>();
        return view && view->IsActived() ? view : nullptr;
    }

    EngineTest::LogCapture log;
};
} // namespace ViewsTest
