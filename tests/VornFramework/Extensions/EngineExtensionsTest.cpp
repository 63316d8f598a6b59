/*
 * Checks helpers for switching objects on and off, fading groups, fetching components, converting
 * text and sprites, and turning one transform towards another. Every test starts and ends with a
 * reset application, since the objects they create live in shared engine state. Several helpers
 * accept null and do nothing, which is checked by calling them that way and not crashing.
 */
#include "VornFramework/Extensions/EngineExtensions.h"

#include "Engine/Core/Application.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Render/NullRenderBackend.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Render/SurfaceOps.h"
#include "Engine/Render/Texture.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Selectable.h"
#include "VornFramework/Extensions/UIUtil.h"

#include <gtest/gtest.h>

namespace
{
using VornFramework::EngineExtensions;

// Counts the engine's enable and disable callbacks, which reveals a redundant switch that the
// active flag alone would not show.
class Counter : public Engine::Behaviour
{
public:
    int enables = 0;
    int disables = 0;

protected:
    void OnEnable() override { ++enables; }
    void OnDisable() override { ++disables; }
};

class EngineExtensionsTest : public ::testing::Test
{
protected:
    void SetUp() override { Engine::Application::Reset(); }
    void TearDown() override { Engine::Application::Reset(); }
};

TEST_F(EngineExtensionsTest, UpdateActiveChangesOnlyWhenDifferent)
{
    Engine::GameObject* object = Engine::GameObject::Create("Panel");
    Counter* counter = object->AddComponent<Counter>();
    // Adding the component to an active object already enables it once, so the counts below start
    // from 1 and not 0.
    ASSERT_EQ(counter->enables, 1);
    EngineExtensions::UpdateActive(object, true);
    EXPECT_EQ(counter->enables, 1);
    EXPECT_EQ(counter->disables, 0);
    // Given a component, the helper switches the object that holds it.
    EngineExtensions::UpdateActive(counter, false);
    EXPECT_FALSE(object->ActiveSelf());
    EXPECT_EQ(counter->disables, 1);
    // The object is already inactive, so this call must not raise the disable count again.
    EngineExtensions::UpdateActive(object->GetTransform(), false);
    EXPECT_EQ(counter->disables, 1);
    // The cast chooses the GameObject overload, as a bare nullptr could match several.
    EngineExtensions::UpdateActive(static_cast<Engine::GameObject*>(nullptr), true);
}

TEST_F(EngineExtensionsTest, FadeGroupStates)
{
    auto* group = Engine::GameObject::Create("Group")->AddComponent<Engine::CanvasGroup>();
    EngineExtensions::Disable(group);
    EXPECT_EQ(group->Alpha(), 0.0f);
    EXPECT_FALSE(group->Interactable());
    EXPECT_FALSE(group->BlocksRaycasts());
    EngineExtensions::Enable(group);
    EXPECT_EQ(group->Alpha(), 1.0f);
    EXPECT_TRUE(group->Interactable());
    EXPECT_TRUE(group->BlocksRaycasts());
    // The three values are set independently: here the group blocks raycasts while not being
    // interactable, a mix that Enable and Disable do not produce.
    EngineExtensions::SetData(group, 0.5f, false, true);
    EXPECT_EQ(group->Alpha(), 0.5f);
    EXPECT_FALSE(group->Interactable());
    EXPECT_TRUE(group->BlocksRaycasts());
    EngineExtensions::Enable(nullptr);
    EngineExtensions::Disable(nullptr);
    EngineExtensions::SetData(nullptr, 1, true, true);
}

TEST_F(EngineExtensionsTest, GetOrAddComponentAndConversions)
{
    Engine::GameObject* object = Engine::GameObject::Create("Holder");
    Counter* first = EngineExtensions::GetOrAddComponent<Counter>(object);
    // Called through the transform, the helper finds the component added before and returns it
    // instead of adding a second.
    EXPECT_EQ(EngineExtensions::GetOrAddComponent<Counter>(object->GetTransform()), first);
    auto bytes = EngineExtensions::Convert2Bytes("héllo");
    // The text has five letters but six bytes, because the accented one takes two in UTF-8.
    EXPECT_EQ(bytes.size(), 6u);
    EXPECT_EQ(EngineExtensions::Convert2String(bytes), "héllo");
    // The ratio comes from the sprite's rectangle, 200 / 100 = 2, so no texture is needed.
    Engine::Sprite wide("wide", nullptr, SDL_Rect{0, 0, 200, 100});
    EXPECT_FLOAT_EQ(EngineExtensions::GetAspectRatio(wide), 2.0f);
    EXPECT_EQ(EngineExtensions::Convert2Sprite(nullptr), nullptr);
    {
        // A texture of the sprite region's size; none for a blank sprite.
        Engine::Renderer::SetBackend(std::make_unique<Engine::NullRenderBackend>());
        SDL_Surface* surface = Engine::SurfaceOps::CreateSurface(8, 8);
        auto sheet = Engine::Texture::FromSurface(surface, "sheet");
        // The surface still belongs to the test after the texture is made, so it is freed here.
        SDL_FreeSurface(surface);
        Engine::Sprite icon("icon", sheet, SDL_Rect{2, 1, 3, 5});
        auto copy = EngineExtensions::Convert2Texture2D(icon);
        ASSERT_TRUE(copy);
        // The copy has the 3 by 5 size of the sprite's region, not the 8 by 8 of the sheet, and
        // takes the sprite's name.
        EXPECT_EQ(copy->Width(), 3);
        EXPECT_EQ(copy->Height(), 5);
        EXPECT_EQ(copy->Name(), "icon");
        EXPECT_EQ(EngineExtensions::Convert2Texture2D(*Engine::Sprite::Blank()), nullptr);
        copy.reset();
        sheet.reset();
        Engine::Renderer::Shutdown();
    }
    EXPECT_TRUE(EngineExtensions::IsNullOrEmpty(""));
    EXPECT_TRUE(EngineExtensions::IsNullOrEmpty(static_cast<const char*>(nullptr)));
    EXPECT_FALSE(EngineExtensions::IsNullOrEmpty("x"));
}

TEST_F(EngineExtensionsTest, LookAtTurnsUpTowardsTheTarget)
{
    Engine::GameObject* rocket = Engine::GameObject::Create("Rocket");
    Engine::GameObject* tile = Engine::GameObject::Create("Tile");
    struct Case
    {
        Engine::Vector3 target;
        float rotation;
    };
    // Zero means the object's top points up, and angles grow counterclockwise. A target to the
    // left lies at 180 degrees from the x axis, and 180 - 90 gives the expected 90.
    const Case cases[] = {
        {{0, 10, 0}, 0.0f}, {{-10, 0, 0}, 90.0f}, {{10, 0, 0}, -90.0f}, {{0, -10, 0}, 180.0f}};
    for (const Case& c : cases)
    {
        // Starting from 30 degrees makes sure that a call without effect fails every case,
        // including the one expecting 0.
        rocket->GetTransform()->SetRotation(30.0f);
        tile->GetTransform()->SetPosition(c.target);
        VornFramework::UIUtil::LookAt(rocket->GetTransform(), tile->GetTransform());
        // The difference is folded into -180 to 180, so equal directions match however they are
        // written: 270 against -90 differs by 360 and gives 0.
        float r = std::remainder(rocket->GetTransform()->Rotation() - c.rotation, 360.0f);
        EXPECT_NEAR(r, 0.0f, 1e-3f) << c.rotation;
    }
}
} // namespace
