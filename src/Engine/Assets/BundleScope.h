#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace Engine
{
class Bundle;
class Sprite;

// The bundle whose template is being built: while a scope stands, sprite references that name
// one of its pictures resolve to that picture, and video players take their clips from it.
// Scopes nest; main thread only.
class BundleScope
{
public:
    explicit BundleScope(std::shared_ptr<const Bundle> bundle);
    ~BundleScope();
    BundleScope(const BundleScope&) = delete;
    BundleScope& operator=(const BundleScope&) = delete;

    // The innermost scope's bundle, or null.
    static std::shared_ptr<const Bundle> Current();
    // The picture entry of the current bundle as a sprite, decoded once per scope; null when
    // there is no scope or no such entry (a picture that does not decode is a blank sprite).
    static std::shared_ptr<Sprite> SpriteOf(std::string_view entry);

private:
    struct State;
    std::unique_ptr<State> _state;
    BundleScope* _outer = nullptr;
};
} // namespace Engine
