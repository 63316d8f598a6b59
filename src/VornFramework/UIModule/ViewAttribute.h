#pragma once

#include "VornFramework/UIModule/EViewAssetType.h"

#include <string>

namespace VornFramework::UIModule
{
// The registration of one view class: which template it is built from and whether it is
// pre-instantiated at start-up. Views are addressed by class; ViewType is the class's full
// name with the namespaces joined by dots ("MainView", "VornFramework.AD.ADLoadingView").
struct ViewAttribute
{
    std::string ViewType;
    EViewAssetType ViewAssetType = EViewAssetType::Addressables;
    EABRoot ABPathRoot = EABRoot::Persistent;
    std::string AssetBundlePath;
    std::string ViewAssetKey;
    bool IsPreCache = false;
};
} // namespace VornFramework::UIModule
