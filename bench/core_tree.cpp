// Frame cost of the object core on a board-sized UI tree: the behaviour passes, the world-rect
// walk a renderer and raycast make, routines waiting, and template instantiation.
#include "Engine/Core/Application.h"
#include "Engine/Core/Behaviour.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/ObjectTemplate.h"
#include "Engine/Core/Routine.h"
#include "Engine/Debug.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

namespace
{
using Engine::GameObject;

// Each benchmark works on the same global application state, so each first makes a Quiet guard and
// only then builds its objects. The setup before the state loop is untimed; the loop then repeats
// one kind of work, such as a tick, a walk of the tree or an instantiation. Idle gives the
// behaviour pass a minimal Update to call and also hosts the routines.
class Idle : public Engine::Behaviour
{
public:
    int updates = 0;

protected:
    void Update() override { ++updates; }
};

// A canvas with 20 panels of 19 tiles each: 401 objects, every one with a behaviour.
GameObject* BuildTree()
{
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->GetRectTransform()->SetSizeDelta({1080.0f, 1920.0f});
    canvas->AddComponent<Idle>();
    for (int p = 0; p < 20; ++p)
    {
        GameObject* panel = GameObject::Create("Panel", canvas);
        auto* rect = panel->GetRectTransform();
        // The panels split the height into equal bands that meet edge to edge: p = 10 spans 0.5 to
        // 0.55.
        rect->SetAnchors({0.0f, p / 20.0f}, {1.0f, (p + 1) / 20.0f});
        rect->SetSizeDelta({-20.0f, 0.0f});
        panel->AddComponent<Idle>();
        for (int t = 0; t < 19; ++t)
        {
            GameObject* tile = GameObject::Create("Tile", panel);
            tile->GetRectTransform()->SetAnchors({t / 19.0f, 0.0f}, {t / 19.0f, 1.0f});
            tile->GetRectTransform()->SetSizeDelta({50.0f, -4.0f});
            // One tile in each panel is rotated, 20 in all, so the walk also meets rects that are
            // not axis-aligned.
            tile->GetRectTransform()->SetLocalRotation(t == 3 ? 15.0f : 0.0f);
            tile->AddComponent<Idle>();
        }
    }
    return canvas;
}

// Recurses depth first. The returned sum depends on every node's rect, so passing it to
// DoNotOptimize keeps the whole walk from being dropped.
float WalkWorldRects(const GameObject& node)
{
    float sum = node.GetRectTransform()->WorldRect().width;
    for (const GameObject* child : node.Children())
        sum += WalkWorldRects(*child);
    return sum;
}

// Must be a named local declared before any object is built: the constructor's reset would
// otherwise hit the new tree, and the destructor's runs at the end of the benchmark.
struct Quiet
{
    Quiet()
    {
        Engine::Debug::SetEchoToStderr(false);
        Engine::Application::Reset();
    }
    ~Quiet() { Engine::Application::Reset(); }
};

void BM_TickWith400Behaviours(benchmark::State& state)
{
    Quiet quiet;
    BuildTree();
    // One tick ahead of the loop keeps first-frame work out of the timing.
    Engine::Application::Tick(0.016f);
    for (auto _ : state)
        Engine::Application::Tick(0.016f);
}
BENCHMARK(BM_TickWith400Behaviours);

void BM_WorldRectWalkAfterAMove(benchmark::State& state)
{
    Quiet quiet;
    GameObject* canvas = BuildTree();
    auto* moving = canvas->GetChild(10)->GetChild(5)->GetRectTransform();
    float x = 0.0f;
    for (auto _ : state)
    {
        // Any move invalidates every cached matrix: the worst case of a frame with a tween.
        moving->SetAnchoredPosition({x += 0.5f, 0.0f});
        benchmark::DoNotOptimize(WalkWorldRects(*canvas));
    }
}
BENCHMARK(BM_WorldRectWalkAfterAMove);

void BM_WorldRectWalkUnchanged(benchmark::State& state)
{
    Quiet quiet;
    GameObject* canvas = BuildTree();
    for (auto _ : state)
        benchmark::DoNotOptimize(WalkWorldRects(*canvas));
}
BENCHMARK(BM_WorldRectWalkUnchanged);

// Never finishes, so the number of waiting routines stays constant however long the loop runs.
Engine::Routine Wait(float seconds)
{
    while (true)
        co_await Engine::WaitForSeconds{seconds};
}

void BM_TickWith100WaitingRoutines(benchmark::State& state)
{
    Quiet quiet;
    auto* host = GameObject::Create("Host")->AddComponent<Idle>();
    // Waits run from 0.1 to 1.09 seconds, about 7 to 69 ticks of 0.016, which spreads out the
    // wake-ups.
    for (int i = 0; i < 100; ++i)
        host->StartRoutine(Wait(0.1f + 0.01f * i));
    for (auto _ : state)
        Engine::Application::Tick(0.016f);
}
BENCHMARK(BM_TickWith100WaitingRoutines);

void BM_InstantiateTemplate(benchmark::State& state)
{
    Quiet quiet;
    nlohmann::json tile = {{"name", "Tile"}, {"rect", {{"size", {50, 50}}, {"pos", {10, 20}}}}};
    nlohmann::json root = {{"name", "Panel"}, {"children", nlohmann::json::array()}};
    for (int i = 0; i < 50; ++i)
        root["children"].push_back(tile);
    // Parsed once outside the loop, so the JSON cost is not timed.
    auto panel = Engine::ObjectTemplate::FromJson(root, "bench/Panel");
    for (auto _ : state)
    {
        GameObject* made = panel->Instantiate();
        GameObject::Destroy(made);
        // The tick lets the destroyed panel go before the next is made; its cost is part of the
        // result.
        Engine::Application::Tick(0.016f);
    }
}
BENCHMARK(BM_InstantiateTemplate);
} // namespace
