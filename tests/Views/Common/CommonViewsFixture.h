#pragma once

#include "Engine/LogCapture.h"
#include "GameData/StorageConfig/MainLevelHooks.h"
#include "Views/Common/CommonViewComponents.h"
#include "Views/LevelDialogFixture.h"
#include "Views/Main/HomeComponents.h"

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
