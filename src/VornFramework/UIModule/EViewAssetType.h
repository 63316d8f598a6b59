#pragma once

#include <cstdint>

namespace VornFramework::UIModule
{
// Where a view's template comes from.
enum class EViewAssetType : int32_t
{
    Resource = 0,     // the packaged files, by path
    AssetBundle = 1,  // a bundle file, by entry name
    Addressables = 2, // the asset catalogue, by key
};

// The folder of a view's bundle file.
enum class EABRoot : int32_t
{
    Persistent = 0,      // the app's persistent data folder
    StreamingAssets = 1, // the packaged assets folder
};
} // namespace VornFramework::UIModule
