/*
 * Builds and refreshes the cells of the store list. Init does the part common to all kinds, then
 * calls the virtual InitKind for the title and props of a bundle or the amount of a coin pack.
 * Each time the store is shown, prices are read again, and the ad-free and bundle cells also
 * decide whether they are listed. A tap on the buy button goes back to the StoreView through a
 * handle.
 */
#include "Views/Store/ProductCellView.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Instantiate.h"
#include "Engine/Core/RectTransform.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "GameData/IAP/IAPConfig.h"
#include "GameData/ILConsts.h"
#include "GameData/ILUtil.h"
#include "GameData/Player/GameGlobalData.h"
#include "GameServices/VornSDKService.h"
#include "Views/Store/StoreView.h"
#include "VornFramework/Event/EventMgr.h"
#include "VornFramework/Event/GameEvent.h"
#include "VornFramework/Extensions/EngineExtensions.h"

#include <fmt/format.h>

namespace
{
void ShowSprite(Engine::Image* image, const std::shared_ptr<Engine::Sprite>& sprite, bool nativeSize = true)
{
    if (image == nullptr)
        return;
    image->SetSprite(sprite);
    if (nativeSize)
        image->SetNativeSize();
}
} // namespace

// Fifteen significant digits hide the rounding noise of the multiplication: 0.29 * 100 is
// 28.999999999999996 as a double but prints as 29.
std::string ProductCellView::BonusText(double bonus)
{
    return fmt::format("{}%\nBonus", fmt::format("{:.15g}", bonus * 100.0));
}

// StoreView::CreateCell calls this once on each new cell. A null store is accepted: the tag
// pictures are then empty and the buy button does nothing.
void ProductCellView::Init(StoreView* storeView, const IAPProduct& product)
{
    _storeView = storeView ? Engine::MakeHandle(storeView) : Engine::Handle<StoreView>();
    _product = product;
    if (Engine::Button* buy = _btnBuy.Get())
        buy->OnClick().AddListener([this] { OnBuyProduct(); });

    using VornFramework::EngineExtensions;
    // The once-only label wins: a once-only product with a bonus doesn't show the bonus. Both
    // labels are only switched on here, so the template has to keep them hidden.
    if (product.IsOnce)
        EngineExtensions::UpdateActive(_objLabelOnce.Get(), true);
    else if (product.Bonus > 0)
    {
        EngineExtensions::UpdateActive(_objLabelBonus.Get(), true);
        if (Engine::Text* bonus = _txtBonus.Get())
            bonus->SetText(BonusText(product.Bonus));
    }

    if (product.TagType != TagType::None)
    {
        EngineExtensions::UpdateActive(_imgBgTag.Get(), true);
        // The tag pictures are small shapes and words baked square: they keep the cell's size.
        ShowSprite(_imgBgTag.Get(), storeView ? storeView->GetTagBgSprite(product.TagColor) : nullptr, false);
    }
    else
        EngineExtensions::UpdateActive(_imgBgTag.Get(), false);

    // An Off tag shows the product's own text; the other tags show a ready-made picture. Each
    // branch hides what the other one uses.
    if (product.TagType == TagType::Off)
    {
        EngineExtensions::UpdateActive(_objOffParent.Get(), true);
        if (Engine::Text* off = _txtOff.Get())
            off->SetText(product.TagOff);
        EngineExtensions::UpdateActive(_imgTag.Get(), false);
    }
    else if (product.TagType != TagType::None)
    {
        EngineExtensions::UpdateActive(_objOffParent.Get(), false);
        EngineExtensions::UpdateActive(_imgTag.Get(), true);
        ShowSprite(_imgTag.Get(), storeView ? storeView->GetTagSprite(product.TagType) : nullptr, false);
    }

    if (Engine::Image* picture = _imgBundle.Get())
    {
        picture->SetOverrideSprite(StoreView::Picture(product.Icon));
        picture->SetNativeSize();
    }
    // Comes after _product and _storeView are set, because the overrides read both.
    InitKind();
    UpdatePrice();
}

void ProductCellView::UpdatePrice()
{
    // The price is looked up by product name on each call, so a price that becomes known later
    // appears at the next refresh.
    if (Engine::Text* price = _txtPrice.Get())
        price->SetText(VornFramework::VornSDKService::GetProductPriceString(_product.Name));
}

void ProductCellView::UpdateShow()
{
    UpdatePrice();
    UpdateVisibility();
}

// The ad-free test comes first, so such a row follows the player's NoAD state even if it is also
// once-only. Without player data it stays listed. Other repeatable products keep their current
// state.
void ProductCellView::UpdateVisibility()
{
    const VornFramework::PlayerData* player = VornFramework::GameGlobalData::PlayerData();
    if (_product.IsRemoveAD())
        GetGameObject()->SetActive(!(player && player->NoAD()));
    else if (_product.IsOnce)
        GetGameObject()->SetActive(!IAPConfig::HasBuyedProduct(&_product));
}

void ProductCellView::OnBuyProduct()
{
    if (StoreView* store = _storeView.Get())
        store->BuyProduct(_product, Scene());
}

void ProductADView::UpdateShow()
{
    ProductCellView::UpdateShow();
}

void ProductBundleView::InitKind()
{
    UpdateLanguage();
    VornFramework::EngineExtensions::UpdateActive(_transPropGrids.Get(), true);
    InitProductProps();
    // Keeps the cell to one subscription, and tells OnDestroy whether there is one to remove. The
    // event manager is given this cell's address, so the subscription must not outlive it.
    if (!_listening)
    {
        _listening = true;
        VornFramework::EventMgr::Instance().AddListener(this, &ProductBundleView::OnLanguageChange);
    }
}

void ProductBundleView::OnDestroy()
{
    if (_listening)
        VornFramework::EventMgr::Instance().RemoveListener(this, &ProductBundleView::OnLanguageChange);
}

void ProductBundleView::UpdateShow()
{
    ProductCellView::UpdateShow();
    UpdateLanguage();
}

void ProductBundleView::UpdateLanguage()
{
    if (Engine::Text* title = _txtTitle.Get())
        title->SetText(
            VornFramework::ILUtil::Translate(VornFramework::ILConsts::GetIAPCategory(_product.TitleName)));
}

void ProductBundleView::OnLanguageChange(const EventLanguageChange&)
{
    UpdateLanguage();
}

// Adds one icon with its amount to the grid for each reward, such as x3. Items are appended and
// never cleared, so this belongs to the one-time setup and not to UpdateShow.
void ProductBundleView::InitProductProps()
{
    StoreView* store = _storeView.Get();
    Engine::RectTransform* grid = _transPropGrids.Get();
    // The store supplies the item template and the pictures, so without it there is nothing to
    // build.
    if (store == nullptr || grid == nullptr)
        return;
    for (const RewardItem& reward : _product.Rewards)
    {
        Engine::GameObject* item = Engine::InstantiateTemplate(store->PfbPropItem, grid->GetGameObject());
        if (auto* image = item->GetComponentInChildren<Engine::Image>())
            ShowSprite(image, store->GetPropSprite(reward.id), false);
        if (auto* text = item->GetComponentInChildren<Engine::Text>())
            text->SetText(fmt::format("x{}", reward.num));
    }
}

void ProductCoinView::InitKind()
{
    // Only the first reward is shown; a product without rewards gets an empty text.
    if (Engine::Text* desc = _txtDesc.Get())
        desc->SetText(_product.Rewards.empty() ? std::string()
                                               : fmt::format("x{}", _product.Rewards.front().num));
}
