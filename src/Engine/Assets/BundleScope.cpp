/*
 * Keeps a stack of scopes linked through _outer, with one static pointer to the top. The
 * constructor pushes and the destructor pops, so scopes must end in the reverse order of their
 * creation. Lookups use the top scope only and do not fall back to outer ones, even when its
 * bundle is null.
 */
#include "Engine/Assets/BundleScope.h"

#include "Engine/Assets/Bundle.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Render/TextureCache.h"

#include <map>

namespace Engine
{
namespace
{
BundleScope*& Innermost()
{
    static BundleScope* innermost = nullptr;
    return innermost;
}
} // namespace

struct BundleScope::State
{
    std::shared_ptr<const Bundle> bundle;
    // std::less<> lets find compare a string_view without building a string.
    std::map<std::string, std::shared_ptr<Sprite>, std::less<>> sprites;
};

BundleScope::BundleScope(std::shared_ptr<const Bundle> bundle)
    : _state(std::make_unique<State>()), _outer(Innermost())
{
    _state->bundle = std::move(bundle);
    Innermost() = this;
}

BundleScope::~BundleScope()
{
    Innermost() = _outer;
}

std::shared_ptr<const Bundle> BundleScope::Current()
{
    BundleScope* scope = Innermost();
    return scope ? scope->_state->bundle : nullptr;
}

std::shared_ptr<Sprite> BundleScope::SpriteOf(std::string_view entry)
{
    BundleScope* scope = Innermost();
    if (scope == nullptr || !scope->_state->bundle)
        return nullptr;
    State& state = *scope->_state;
    if (auto found = state.sprites.find(entry); found != state.sprites.end())
        return found->second;
    auto bytes = state.bundle->Read(entry);
    if (!bytes)
        return nullptr;
    const std::string name(entry);
    auto texture = TextureCache::FromImageBytes(*bytes, name);
    // The blank sprite is cached as well, so an undecodable picture is tried once per scope.
    auto sprite = texture ? Sprite::FromTexture(texture, name) : Sprite::Blank(name);
    state.sprites.emplace(name, sprite);
    return sprite;
}
} // namespace Engine
