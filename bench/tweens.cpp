// Cost of the tween engine per frame: a board's worth of tile tweens (glides, looping hint
// pulses as sequences) on live objects, and the layout pass over a list of rows.
#include "Engine/Tween/Tweens.h"

#include "Engine/Core/Application.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Layout/LayoutRebuilder.h"
#include "Engine/UI/Layout/VerticalLayoutGroup.h"

#include <benchmark/benchmark.h>

namespace
{
using namespace Engine;

// n glides of a tile's local position, restarted as they end, plus n / 10 endless hint pulses.
void BM_TweenFrame(benchmark::State& state)
{
    Application::Reset();
    TweenManager::Instance().Clear();
    const int n = static_cast<int>(state.range(0));
    std::vector<RectTransform*> tiles;
    for (int i = 0; i < n; ++i)
    {
        tiles.push_back(GameObject::Create("Tile")->GetRectTransform());
        Tweens::LocalMove(tiles.back(), {100, 50, 0}, 0.3f)->SetLoops(-1, ELoopType::Yoyo);
    }
    for (int i = 0; i < n / 10; ++i)
    {
        auto pulse = Tweens::NewSequence();
        pulse->Append(Tweens::Scale(tiles[static_cast<size_t>(i)], 0.8f, 0.5f))
            ->Append(Tweens::PunchRotation(tiles[static_cast<size_t>(i)], 30.0f, 0.5f))
            ->Append(Tweens::Scale(tiles[static_cast<size_t>(i)], 1.0f, 0.5f))
            ->SetLoops(-1);
    }
    for (auto _ : state)
    {
        TweenManager::Instance().Update(1.0f / 60.0f, 1.0f / 60.0f);
    }
    state.SetItemsProcessed(state.iterations() * (n + n / 10));
    TweenManager::Instance().Clear();
    Application::Reset();
}
BENCHMARK(BM_TweenFrame)->Arg(100)->Arg(1000);

// A vertical list of rows with controlled sizes, laid out every frame as the pass does.
void BM_LayoutPass(benchmark::State& state)
{
    Application::Reset();
    GameObject* list = GameObject::Create("List");
    list->GetRectTransform()->SetSizeDelta({1000, 4000});
    auto* group = list->AddComponent<VerticalLayoutGroup>();
    group->SetChildControlWidth(true);
    group->SetSpacing(8);
    for (int i = 0; i < state.range(0); ++i)
    {
        GameObject::Create("Row", list)->GetRectTransform()->SetSizeDelta({0, 60});
    }
    for (auto _ : state)
    {
        LayoutRebuilder::RebuildAll();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    Application::Reset();
}
BENCHMARK(BM_LayoutPass)->Arg(50);
} // namespace
