/*
 * Scales and shifts a rocket tile's fire particle in proportion to the current width of its parent
 * rectangle, measured against a design width. UpdatePos can run after each resize, because it
 * multiplies the starting scale cached by GetInitScale and not the current one. The references and
 * layout numbers are read from JSON by the reader that Register installs.
 */
#include "Views/Level/Board/RocketFirePosAdapter.h"

#include "Engine/Core/ComponentRegistry.h"
#include "Engine/Core/RectTransform.h"
#include "Engine/UI/UIParticle.h"
#include "VornFramework/UIModule/Internal/FieldReaders.h"

namespace TileGamePlay
{
void RocketFirePosAdapter::UpdatePos()
{
    Engine::RectTransform* parent = parentRect.Get();
    Engine::RectTransform* self = selfRect.Get();
    Engine::UIParticle* particle = uiParticle.Get();
    if (parent == nullptr || self == nullptr || particle == nullptr || desing_width <= 0.0f)
        return;
    // With the default width 110.5258, a parent 55.2629 wide gives k = 0.5 and moves the default
    // offset (-31, -43) to (-15.5, -21.5).
    const float k = parent->Size().x / desing_width;
    particle->SetScale(k * GetInitScale());
    self->SetAnchoredPosition(parent->AnchoredPosition() + design_pos * k);
}

float RocketFirePosAdapter::GetInitScale()
{
    // The first read has to come before the first SetScale, or the cached value would already
    // contain a k.
    if (!_initScale)
    {
        const Engine::UIParticle* particle = uiParticle.Get();
        _initScale = particle ? particle->Scale() : 1.0f;
    }
    return *_initScale;
}

void RocketFirePosAdapter::Register()
{
    Engine::ComponentRegistry::Register<RocketFirePosAdapter>(
        "RocketFirePosAdapter",
        [](RocketFirePosAdapter& adapter, const nlohmann::json& json, const Engine::TemplateContext& context)
        {
            using VornFramework::Detail::ReadField;
            using VornFramework::Detail::ReadRef;
            ReadField(json, "desing_width", adapter.desing_width);
            ReadField(json, "design_pos", adapter.design_pos);
            ReadRef(json, "uiParticle", context, adapter.uiParticle);
            ReadRef(json, "parentRect", context, adapter.parentRect);
            ReadRef(json, "selfRect", context, adapter.selfRect);
        });
}
} // namespace TileGamePlay
