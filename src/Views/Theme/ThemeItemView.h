#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Handle.h"

#include <cstdint>
#include <string>

namespace Engine
{
class Button;
class GameObject;
class Image;
class RectTransform;
class Selectable;
class Text;
} // namespace Engine

namespace VornFramework
{
class RotateSelf;
}

class ThemeAsset;

// One theme tile of a theme list: thumbnail, lock, price or level, the new-theme dot, the applied
// frame and the download badge. It follows its theme's events, so a download started in one list
// shows in the other.
class ThemeItemView : public Engine::Behaviour
{
public:
    Engine::Handle<Engine::RectTransform> RectThemeItemView;
    Engine::Handle<Engine::Button> btnTheme;
    Engine::Handle<Engine::Image> imgTheme;
    Engine::Handle<Engine::GameObject> objMask;
    Engine::Handle<Engine::Selectable> selectableFrame;
    Engine::Handle<Engine::GameObject> objNewTip;
    Engine::Handle<Engine::GameObject> objLockBom;
    Engine::Handle<Engine::Text> txtLockLevel;
    Engine::Handle<Engine::GameObject> objLockAD;
    Engine::Handle<Engine::Text> txtLockCoin;
    Engine::Handle<Engine::Text> txtDownProgress;
    Engine::Handle<VornFramework::RotateSelf> rotateDownload;
    Engine::Handle<Engine::GameObject> objDownload;

    // Once per tile.
    void InitItemView(ThemeAsset* themeAsset, float width);
    void UpdateItemShow();
    void UpdateDownloadUIShow();
    void UpdateItemDownProgress(const std::string& progress);
    void OnThemeApply(bool apply);
    void OnThemeClick();
    void DownloadThemeItemView();

    // The tile's theme (looked up by id: the tile never holds on to it), or null.
    ThemeAsset* Theme() const;
    int32_t ThemeID() const { return _themeID; }

private:
    void ShowThumbnail();
    void SetSpinner(bool on);
    void SetProgressBadge(bool on);

    int32_t _themeID = 0;
    bool _failSubscribed = false;
    bool _thumbnailSubscribed = false;
};
