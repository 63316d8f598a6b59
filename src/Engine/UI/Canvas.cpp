/*
 * Fits root canvases to the screen, flattens the UI trees into a draw list and finds the graphics
 * under a screen point. Canvases join a shared registry when enabled and leave it when disabled;
 * the static entry points pick the canvases that form layers out of it and sort them.
 * BuildDrawList refits the roots first, then FrameBuilder walks the layers from the lowest sorting
 * order up. The raycasts send RaycastWalker over the same layers in reverse, so picking mirrors
 * drawing. Both walkers leave a nested canvas with its own sorting to its own turn.
 */
#include "Engine/UI/Canvas.h"

#include "Engine/Core/Application.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Render/DrawList.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Graphic.h"

#include <algorithm>
#include <cmath>

namespace Engine
{
namespace
{
struct CanvasRegistry
{
    // In the order they were enabled, which decides between equal sorting orders.
    std::vector<Canvas*> enabled;
    // Reused every frame, so building the frame allocates nothing once warmed up.
    std::vector<Canvas*> layers;
    // Scratch for FrameBuilder::DrawLayer, kept here so its capacity survives between frames.
    std::vector<const GameObject*> ancestors;
};

CanvasRegistry& Registry()
{
    static CanvasRegistry registry;
    return registry;
}

// Turns a y-up world rectangle into the y-down one the draw list takes. With a screen height of
// 1920, a rectangle from y 100 to 150 gets its top at 1770.
SDL_FRect ScreenBounds(const RectTransform* rect, float screenHeight)
{
    Rect world = rect->WorldRect();
    return {world.x, screenHeight - world.YMax(), world.width, world.height};
}

bool IsLayer(const Canvas* canvas)
{
    return canvas->IsRootCanvas() || canvas->OverrideSorting();
}

// The canvases drawn as separate layers, in drawing order.
std::vector<Canvas*>& SortedLayers()
{
    CanvasRegistry& registry = Registry();
    // The result is this shared vector, refilled by each call, so it holds only until the next
    // one.
    registry.layers.clear();
    for (Canvas* canvas : registry.enabled)
        if (canvas->IsActive() && IsLayer(canvas))
            registry.layers.push_back(canvas);
    // Insertion sort: stable, in place (std::stable_sort takes a buffer every call), and there are
    // only a handful of canvases.
    auto& layers = registry.layers;
    // Orders 5, 1, 5 become 1, 5, 5 with the two fives still in enable order; the strict
    // comparison keeps equals in place.
    for (size_t i = 1; i < layers.size(); ++i)
        for (size_t k = i; k > 0 && layers[k]->SortingOrder() < layers[k - 1]->SortingOrder(); --k)
            std::swap(layers[k], layers[k - 1]);
    return layers;
}

class FrameBuilder
{
public:
    FrameBuilder(DrawList& list, float screenHeight) : _list(list) { _context.screenHeight = screenHeight; }

    // Draws one layer and leaves the clip stack as it found it. The context is set anew, since the
    // scale and alpha of the previous layer do not apply here.
    void DrawLayer(Canvas* layer)
    {
        _layer = layer;
        _context.list = &_list;
        _context.pixelsPerUnit = layer->ScaleFactor();
        _context.alpha = 1.0f;
        int clips = 0;
        // A nested canvas drawn on its own still takes the groups and masks above it.
        if (!layer->IsRootCanvas())
        {
            std::vector<const GameObject*>& chain = Registry().ancestors;
            chain.clear();
            for (const GameObject* o = layer->GetGameObject()->Parent(); o; o = o->Parent())
                chain.push_back(o);
            // Goes from the root down, because a group that ignores its parents discards the alpha
            // gathered above it but not what follows. Groups of 0.5, 0.8 (ignoring parents) and
            // 0.5 give 0.4.
            for (auto it = chain.rbegin(); it != chain.rend(); ++it)
                ApplyInherited(*it, clips);
        }
        // At zero alpha the walk is skipped, but the inherited clips still have to be popped
        // below.
        if (_context.alpha > 0.0f)
            Visit(layer->GetGameObject());
        for (; clips > 0; --clips)
            _list.PopClip();
    }

private:
    void ApplyInherited(const GameObject* object, int& clips)
    {
        for (const auto& component : object->Components())
        {
            auto* ui = dynamic_cast<UIBehaviour*>(component.get());
            if (!ui || !ui->Enabled() || component->IsDestroyPending())
                continue;
            if (ui->Role() == EUIRole::CanvasGroup)
            {
                auto* group = static_cast<CanvasGroup*>(ui);
                _context.alpha =
                    group->IgnoreParentGroups() ? group->Alpha() : _context.alpha * group->Alpha();
            }
            else if (ui->Role() == EUIRole::RectMask)
            {
                _list.PushClip(ScreenBounds(object->GetRectTransform(), _context.screenHeight));
                ++clips;
            }
        }
    }

    // Draws an object, then its children over it. The components are scanned in full before
    // anything is drawn, because a group or mask listed after a graphic still applies to that
    // graphic.
    void Visit(GameObject* object)
    {
        if (!object->ActiveSelf())
            return;
        const float parentAlpha = _context.alpha;
        float alpha = parentAlpha;
        bool clipped = false;
        Graphic* graphics[4];
        int graphicCount = 0;
        bool moreGraphics = false;
        for (const auto& component : object->Components())
        {
            auto* ui = dynamic_cast<UIBehaviour*>(component.get());
            if (!ui || !ui->Enabled() || component->IsDestroyPending())
                continue;
            switch (ui->Role())
            {
            case EUIRole::Canvas:
                // Drawn in its own turn.
                if (ui != _layer && static_cast<Canvas*>(ui)->OverrideSorting())
                {
                    // A mask listed before the canvas has already pushed its clip, so it is popped
                    // before leaving early.
                    if (clipped)
                        _list.PopClip();
                    return;
                }
                break;
            case EUIRole::CanvasGroup:
            {
                auto* group = static_cast<CanvasGroup*>(ui);
                alpha = group->IgnoreParentGroups() ? group->Alpha() : alpha * group->Alpha();
                break;
            }
            case EUIRole::RectMask:
                // At most one clip per object, which the single pop at the end balances.
                if (!clipped)
                {
                    _list.PushClip(ScreenBounds(object->GetRectTransform(), _context.screenHeight));
                    clipped = true;
                }
                break;
            case EUIRole::Graphic:
                // The first four graphics are kept on the stack without allocating; a fifth only
                // sets the flag and is drawn by a second scan.
                if (graphicCount < 4)
                    graphics[graphicCount++] = static_cast<Graphic*>(ui);
                else
                    moreGraphics = true;
                break;
            case EUIRole::None:
                break;
            }
        }
        // A fully transparent subtree is skipped as a whole.
        if (alpha > 0.0f)
        {
            _context.alpha = alpha;
            for (int i = 0; i < graphicCount; ++i)
                graphics[i]->PopulateDraw(_context);
            if (moreGraphics)
                DrawRemainingGraphics(object, graphicCount);
            for (GameObject* child : object->Children())
                Visit(child);
            // The next sibling must start from the parent's alpha, not from this object's.
            _context.alpha = parentAlpha;
        }
        if (clipped)
            _list.PopClip();
    }

    // Uses the same filter as Visit, so skip counts off exactly the graphics already drawn: with
    // six on the object and a skip of 4, the fifth and sixth are drawn.
    void DrawRemainingGraphics(GameObject* object, int skip)
    {
        for (const auto& component : object->Components())
        {
            auto* ui = dynamic_cast<UIBehaviour*>(component.get());
            if (!ui || ui->Role() != EUIRole::Graphic || !ui->Enabled() || component->IsDestroyPending())
                continue;
            if (skip-- > 0)
                continue;
            static_cast<Graphic*>(ui)->PopulateDraw(_context);
        }
    }

    DrawList& _list;
    DrawContext _context;
    Canvas* _layer = nullptr;
};

// Front to back: later children before earlier ones, children before their parent.
class RaycastWalker
{
public:
    // With a list, every hit is collected; with null, the walk stops at the first one.
    RaycastWalker(Vector2 point, std::vector<Graphic*>* all) : _point(point), _all(all) {}

    Graphic* Layer(Canvas* layer)
    {
        _layer = layer;
        // Starts at the parent because Visit checks the layer's own object.
        if (!layer->IsRootCanvas() && !AncestorsAllow(layer->GetGameObject()->Parent()))
            return nullptr;
        return Visit(layer->GetGameObject());
    }

private:
    bool AncestorsAllow(const GameObject* object) const
    {
        for (const GameObject* o = object; o; o = o->Parent())
            if (!Allows(o))
                return false;
        return true;
    }

    // Groups that let clicks through and masks the point misses hide the whole subtree.
    bool Allows(const GameObject* object) const
    {
        for (const auto& component : object->Components())
        {
            auto* ui = dynamic_cast<UIBehaviour*>(component.get());
            if (!ui || !ui->Enabled() || component->IsDestroyPending())
                continue;
            if (ui->Role() == EUIRole::CanvasGroup && !static_cast<CanvasGroup*>(ui)->BlocksRaycasts())
                return false;
            if (ui->Role() == EUIRole::RectMask && !object->GetRectTransform()->ContainsWorldPoint(_point))
                return false;
        }
        return true;
    }

    // Returns the first hit when there is no list. With a list it returns null even after a hit,
    // so the loops in its callers carry on through the whole tree.
    Graphic* Visit(GameObject* object)
    {
        if (!object->ActiveSelf() || object->IsDestroyPending())
            return nullptr;
        for (const auto& component : object->Components())
        {
            auto* ui = dynamic_cast<UIBehaviour*>(component.get());
            // The layer being walked is exempt, or a canvas with its own sorting would reject its
            // own object.
            if (ui && ui != _layer && ui->Role() == EUIRole::Canvas && ui->Enabled() &&
                static_cast<Canvas*>(ui)->OverrideSorting())
                return nullptr;
        }
        if (!Allows(object))
            return nullptr;
        // Children, then components, are taken in reverse drawing order, so whatever was drawn
        // last is tested first.
        for (int i = object->ChildCount() - 1; i >= 0; --i)
            if (Graphic* hit = Visit(object->GetChild(i)))
                return hit;
        const auto& components = object->Components();
        for (auto it = components.rbegin(); it != components.rend(); ++it)
        {
            auto* ui = dynamic_cast<UIBehaviour*>(it->get());
            if (!ui || ui->Role() != EUIRole::Graphic || !ui->Enabled() || (*it)->IsDestroyPending())
                continue;
            auto* graphic = static_cast<Graphic*>(ui);
            if (graphic->RaycastTarget() && graphic->Raycast(_point))
            {
                if (!_all)
                    return graphic;
                _all->push_back(graphic);
            }
        }
        return nullptr;
    }

    Vector2 _point;
    std::vector<Graphic*>* _all;
    Canvas* _layer = nullptr;
};
} // namespace

float Canvas::ScaleFactor() const
{
    const Canvas* root = RootCanvas();
    Vector2 screen = Application::ScreenSize();
    Vector2 reference = root->_referenceResolution;
    // Without positive sizes there is no ratio to take a logarithm of, so the scale falls back to
    // 1.
    if (screen.x <= 0.0f || screen.y <= 0.0f || reference.x <= 0.0f || reference.y <= 0.0f)
        return 1.0f;
    // Blending logarithms makes doubling and halving cancel out. A 2160 x 960 screen against 1080
    // x 1920 gives 1 and -1; a match of 0.5 blends them to 0, a scale of 1, where averaging the
    // ratios 2 and 0.5 would give 1.25.
    float logWidth = std::log2(screen.x / reference.x);
    float logHeight = std::log2(screen.y / reference.y);
    float match = std::clamp(root->_match, 0.0f, 1.0f);
    return std::exp2(logWidth + (logHeight - logWidth) * match);
}

bool Canvas::IsRootCanvas() const
{
    return RootCanvas() == this;
}

Canvas* Canvas::RootCanvas() const
{
    const Canvas* root = this;
    // Climbs all the way up instead of stopping at the first canvas, so the outermost enabled one
    // wins. Disabled canvases are passed over.
    for (const GameObject* o = GetGameObject()->Parent(); o; o = o->Parent())
        if (Canvas* canvas = o->GetComponent<Canvas>(); canvas && canvas->Enabled())
            root = canvas;
    return const_cast<Canvas*>(root);
}

void Canvas::OnEnable()
{
    Registry().enabled.push_back(this);
    if (IsRootCanvas())
        FitToScreen();
}

void Canvas::OnDisable()
{
    // The registry holds plain pointers, so a canvas must be taken out before it goes away.
    std::erase(Registry().enabled, this);
}

void Canvas::FitToScreen()
{
    Vector2 screen = Application::ScreenSize();
    float scale = ScaleFactor();
    RectTransform* rect = GetRectTransform();
    // A 2160 x 3840 screen at scale 2 becomes 1080 x 1920 units.
    Vector2 size = screen / scale;
    // Here and below, a setter is called only when its value differs, so a canvas that already
    // fits is not written to every frame.
    if (!(rect->AnchorMin() == Vector2{0.5f, 0.5f}) || !(rect->AnchorMax() == Vector2{0.5f, 0.5f}))
        rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    if (!(rect->Pivot() == Vector2{0.5f, 0.5f}))
        rect->SetPivot({0.5f, 0.5f});
    if (!(rect->SizeDelta() == size))
        rect->SetSizeDelta(size);
    if (rect->LocalRotation() != 0.0f)
        rect->SetLocalRotation(0.0f);
    Transform* parent = rect->Parent();
    // The parent's scale is divided out so that the canvas ends up at the wanted scale in the
    // world: scale 2 under a parent at 0.5 needs a local 4. A parent scale of zero counts as 1 to
    // keep the division valid.
    Vector3 parentScale = parent ? parent->LossyScale() : Vector3::One();
    Vector3 localScale{scale / (parentScale.x != 0.0f ? parentScale.x : 1.0f),
                       scale / (parentScale.y != 0.0f ? parentScale.y : 1.0f), 1.0f};
    if (!(rect->LocalScale() == localScale))
        rect->SetLocalScale(localScale);
    Vector3 centre{screen.x * 0.5f, screen.y * 0.5f, 0.0f};
    // The pivot is central by now, so putting it at the middle of the screen makes the rectangle
    // cover the screen. Depth is left alone.
    Vector3 position = rect->Position();
    if (position.x != centre.x || position.y != centre.y)
        rect->SetPosition({centre.x, centre.y, position.z});
}

void Canvas::UpdateCanvases()
{
    for (Canvas* canvas : Registry().enabled)
        if (canvas->IsActive() && canvas->IsRootCanvas())
            canvas->FitToScreen();
}

void Canvas::BuildDrawList(DrawList& list)
{
    list.Clear();
    // Must come before the walk, which reads world rectangles and scale factors.
    UpdateCanvases();
    Vector2 screen = Application::ScreenSize();
    FrameBuilder builder(list, screen.y);
    // The screen is the outermost clip. Each layer balances its own pushes, so the last pop
    // removes this one.
    list.PushClip({0.0f, 0.0f, screen.x, screen.y});
    for (Canvas* layer : SortedLayers())
        builder.DrawLayer(layer);
    list.PopClip();
}

Graphic* Canvas::RaycastTopmost(Vector2 screenPoint)
{
    std::vector<Canvas*>& layers = SortedLayers();
    // Sorted back to front for drawing, so the front-most layer is at the end.
    for (auto it = layers.rbegin(); it != layers.rend(); ++it)
    {
        RaycastWalker walker(screenPoint, nullptr);
        if (Graphic* hit = walker.Layer(*it))
            return hit;
    }
    return nullptr;
}

std::vector<Graphic*> Canvas::RaycastAll(Vector2 screenPoint)
{
    std::vector<Graphic*> hits;
    // Copied, so the loop does not depend on the shared vector staying unchanged.
    std::vector<Canvas*> layers = SortedLayers();
    for (auto it = layers.rbegin(); it != layers.rend(); ++it)
    {
        RaycastWalker walker(screenPoint, &hits);
        walker.Layer(*it);
    }
    return hits;
}
} // namespace Engine
