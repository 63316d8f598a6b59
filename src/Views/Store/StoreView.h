#pragma once

#include "Engine/Core/Handle.h"
#include "GameData/IAP/IAPProduct.h"
#include "VornFramework/UIModule/ViewBase.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace Engine
{
class Button;
class RectTransform;
class ScrollRect;
class Sprite;
} // namespace Engine
namespace Vorn
{
class ProductInfo;
}
class ProductADView;
class ProductBundleView;
class ProductCellView;
class ProductCoinView;

// The in-app store popup: one cell per row of the product table, in table order, in a vertical
// list: the ad-free pass, bundles and coin packs. Built on its first opening and kept; each
// opening refreshes prices, titles and which cells are listed. A successful purchase closes it
// and, for a consumable, shows what was bought.
class StoreView : public VornFramework::UIModule::ViewBase
{
public:
    std::string ViewName() const override { return "store"; }
    VornFramework::UIModule::EViewLayer ViewLayer() const override
    {
        return VornFramework::UIModule::EViewLayer::PopLayer;
    }
    VornFramework::UIModule::EViewShow ViewShow() const override
    {
        return VornFramework::UIModule::EViewShow::Fade;
    }
    VornFramework::UIModule::EViewClose ViewClose() const override
    {
        return VornFramework::UIModule::EViewClose::Fade;
    }
    bool DontDestroy() const override { return true; }

    void BuyProduct(const IAPProduct& product, const std::string& scene);
    void OnIAPSuccess(const Vorn::ProductInfo& product);

    std::shared_ptr<Engine::Sprite> GetTagBgSprite(TagColor color) const;
    std::shared_ptr<Engine::Sprite> GetTagSprite(TagType type) const;
    std::shared_ptr<Engine::Sprite> GetPropSprite(int32_t itemId) const;
    // The sprite of a reference ("atlas/sprite"); null for "".
    static std::shared_ptr<Engine::Sprite> Picture(const std::string& reference);

    // Taken from the product table when not set.
    std::vector<IAPProduct> Products;
    bool ProductsSet = false;
    ProductADView* ADView = nullptr;
    std::vector<ProductBundleView*> BundleViews;
    std::vector<ProductCoinView*> CoinViews;

    Engine::Handle<Engine::Button> _btnClose;
    Engine::Handle<Engine::ScrollRect> _storeScroll;
    Engine::Handle<Engine::RectTransform> _scollContent;
    // Template keys of the three cells and of one bundle item.
    std::string _pfbProductAD;
    std::string _pfbProductBundle;
    std::string _pfbProductCoin;
    std::string PfbPropItem;
    // Sprite references.
    std::array<std::string, 3> _tagBgSprites;
    std::array<std::string, 3> _tagTxtSprites;
    std::array<std::string, 4> _propSprites;

    const std::string& BuyingProductId() const { return _buingProductId; }

protected:
    void OnInitView() override;
    void OnShow(VornFramework::UIModule::ViewDataPtr viewData) override;
    void OnClose() override;
    void OnDestroy() override;

private:
    void InitProductView();
    template <class Cell> Cell* CreateCell(const std::string& key, const IAPProduct& product);

    std::string _buingProductId;
    int _successSubscription = 0;
};
