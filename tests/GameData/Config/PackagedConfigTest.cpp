/*
 * Checks the configs that come from packaged assets: item pictures, combo pictures and effect
 * timings. Item and combo pictures arrive on a later frame, so those tests look once before
 * stepping time and again after it, while the effect timings are there as soon as InitGameConfig
 * returns. Sprites are compared by their reference text.
 */
#include "Engine/Render/Sprite.h"
#include "GameData/Config/ComboSpriteConfig.h"
#include "GameData/Config/GameConfiguration.h"
#include "GameData/Config/ItemConfig.h"
#include "GameData/GameStateFixture.h"

#include <gtest/gtest.h>

namespace
{
using namespace VornFramework;
using GameDataTest::GameStateFixture;

class PackagedConfigTest : public GameStateFixture
{
protected:
    void TearDown() override
    {
        // All three are static state that would otherwise carry over into the next test.
        ItemConfig::SetThemeThumbnailSource(nullptr);
        ComboSpriteConfig::Unload();
        GameModules::GameConfiguration::DestroyInstance(true);
        GameStateFixture::TearDown();
    }

    // A missing sprite becomes "none", so a test can expect it and a failure stays readable.
    static std::string Reference(const std::shared_ptr<Engine::Sprite>& sprite)
    {
        return sprite ? sprite->Reference() : "none";
    }
};

TEST_F(PackagedConfigTest, ItemPicturesComeFromThePackagedConfig)
{
    GameConfig::Instance().InitGameConfig(nullptr);
    EXPECT_FALSE(ItemConfig::Instance());
    StepSeconds(0.1);
    auto items = ItemConfig::Instance();
    ASSERT_TRUE(items);
    EXPECT_EQ(Reference(items->GetItem(90001)), "item_icons/coin");
    EXPECT_EQ(Reference(items->GetItem(90003)), "item_icons/refill");
    EXPECT_EQ(Reference(items->GetItem(90106)), "item_icons/feather");
    EXPECT_EQ(Reference(items->GetItem(90101)), "none");
    EXPECT_EQ(Reference(items->GetItem(70005)), "none");
    EXPECT_EQ(Reference(items->GetDiamondHuntByType(DiaHuntItemType::clover, true)), "item_icons/clover");
    EXPECT_EQ(Reference(items->GetDiamondHuntByType(DiaHuntItemType::end, true)), "none");

    // The source is consulted at lookup: the same items object that gave "none" for 70005 now
    // returns a picture.
    ItemConfig::SetThemeThumbnailSource([](int32_t id)
                                        { return Engine::Sprite::Blank("theme_" + std::to_string(id)); });
    EXPECT_EQ(Reference(items->GetItem(70005)), "theme_70005");
}

TEST_F(PackagedConfigTest, ComboPicturesLoadOnceOnALaterFrame)
{
    std::vector<std::string> seen;
    auto record = [&](const ComboSpriteConfig& config)
    {
        // 1 and 10 are the ends of the numbered pictures; 0 and 11 lie outside and share
        // combo_end.
        for (int combo : {0, 1, 10, 11})
            seen.push_back(Reference(config.GetComboSprite(combo)));
    };
    ComboSpriteConfig::LoadConfig(record);
    EXPECT_TRUE(seen.empty());
    StepSeconds(0.1);
    EXPECT_EQ(seen, (std::vector<std::string>{"item_icons/combo_end", "item_icons/combo_1",
                                              "item_icons/combo_10", "item_icons/combo_end"}));
    // Already loaded, so the action runs before the call returns, with no frame between: four more
    // entries make eight.
    ComboSpriteConfig::LoadConfig(record);
    EXPECT_EQ(seen.size(), 8u);
}

TEST_F(PackagedConfigTest, EffectTimingsComeFromTheTemplateOrTheBuiltInValues)
{
    GameConfig::Instance().InitGameConfig(nullptr);
    auto* configuration = GameModules::GameConfiguration::Instance();
    ASSERT_TRUE(configuration);
    EXPECT_FLOAT_EQ(configuration->CollectEffectDelayTime, 0.1f);
    EXPECT_FLOAT_EQ(configuration->StarDelayCurve.Evaluate(1.0f), 0.3f);
    EXPECT_EQ(configuration->StarFlyCurve.Keys().size(), 2u);
    EXPECT_EQ(configuration->StarFlyCurve.Keys()[1].inTangent, 2.0f);
}
} // namespace
