/*
 * Runs the store popup: builds one cell per product when the view is set up, refreshes the cells
 * on each show, and passes purchases to the SDK. BuyProduct only starts a purchase; the result
 * comes back through the service's success event to OnIAPSuccess, which closes the store and may
 * open the reward popup. The id of the bought product is cleared on show, set on success and
 * reported on close.
 */
#include "Views/Store/StoreView.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Instantiate.h"
#include "Engine/Core/RectTransform.h"
#include "Engine/Debug.h"
#include "Engine/Render/SpriteAtlas.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/ScrollRect.h"
#include "GameData/IAP/IAPConfig.h"
#include "GameServices/VornSDKService.h"
#include "Views/Store/IAPRewardView.h"
#include "Views/Store/ProductCellView.h"
#include "VornFramework/UIModule/GameViewMgr.h"
#include "VornSDK/VornSDK.h"
#include "VornSDK/VornSDKAnalytics.h"

namespace
{
constexpr const char* kCategory = "Store";
} // namespace

// An empty reference gives a null sprite without asking the atlas.
std::shared_ptr<Engine::Sprite> StoreView::Picture(const std::string& reference)
{
    return reference.empty() ? nullptr : Engine::SpriteAtlas::Resolve(reference);
}

std::shared_ptr<Engine::Sprite> StoreView::GetTagBgSprite(TagColor color) const
{
    switch (color)
    {
    case TagColor::Purple:
        return Picture(_tagBgSprites[1]);
    case TagColor::Orange:
        return Picture(_tagBgSprites[2]);
    default:
        return Picture(_tagBgSprites[0]);
    }
}

std::shared_ptr<Engine::Sprite> StoreView::GetTagSprite(TagType type) const
{
    switch (type)
    {
    case TagType::BestPrice:
        return Picture(_tagTxtSprites[1]);
    case TagType::HotSale:
        return Picture(_tagTxtSprites[2]);
    default:
        return Picture(_tagTxtSprites[0]);
    }
}

// The indexes don't follow the order of the ids: 90003 uses index 3, while 90004 and 90005 use 1
// and 2. Any other id gets picture 0.
std::shared_ptr<Engine::Sprite> StoreView::GetPropSprite(int32_t itemId) const
{
    switch (itemId)
    {
    case 90004:
        return Picture(_propSprites[1]);
    case 90005:
        return Picture(_propSprites[2]);
    case 90003:
        return Picture(_propSprites[3]);
    default:
        return Picture(_propSprites[0]);
    }
}

void StoreView::OnInitView()
{
    // The event is static and can outlive this view, so the callback goes through a handle and the
    // subscription is removed in OnDestroy.
    _successSubscription = VornFramework::VornSDKService::OnIAPSuccessEvent.Add(
        [handle = GetHandle<StoreView>()](const Vorn::ProductInfo& product)
        {
            if (StoreView* store = handle.Get())
                store->OnIAPSuccess(product);
        });
    if (Engine::Button* close = _btnClose.Get())
        close->OnClick().AddListener([this] { CloseSelf(); });
    // With ProductsSet the list already in Products is kept; otherwise it is copied from the
    // config table. This has to happen before the cells are built from it.
    if (!ProductsSet)
        if (const IAPConfig* table = IAPConfig::Instance())
            Products = table->Products;
    InitProductView();
}

void StoreView::OnDestroy()
{
    VornFramework::VornSDKService::OnIAPSuccessEvent.Remove(_successSubscription);
}

// Returns null when there is no content object or the template lacks the expected cell type, so
// callers that store the result check it first.
template <class Cell> Cell* StoreView::CreateCell(const std::string& key, const IAPProduct& product)
{
    Engine::RectTransform* content = _scollContent.Get();
    if (content == nullptr)
        return nullptr;
    Engine::GameObject* object = Engine::InstantiateTemplate(key, content->GetGameObject());
    object->SetActive(true);
    Cell* cell = object->GetComponent<Cell>();
    if (cell == nullptr)
    {
        Engine::Debug::LogError("[Game] --- StoreView: the cell template " + key + " has no cell");
        return nullptr;
    }
    cell->Init(this, product);
    return cell;
}

void StoreView::InitProductView()
{
    for (const IAPProduct& product : Products)
    {
        // The order of the tests decides the cell kind: ad removal first, then bundles, and
        // whatever is left becomes a coin cell.
        if (product.IsRemoveAD())
            ADView = CreateCell<ProductADView>(_pfbProductAD, product);
        else if (product.IsBundle())
        {
            if (auto* cell = CreateCell<ProductBundleView>(_pfbProductBundle, product))
                BundleViews.push_back(cell);
        }
        else if (auto* cell = CreateCell<ProductCoinView>(_pfbProductCoin, product))
            CoinViews.push_back(cell);
    }
}

void StoreView::OnShow(VornFramework::UIModule::ViewDataPtr)
{
    if (Engine::ScrollRect* scroll = _storeScroll.Get())
        scroll->SetVerticalNormalizedPosition(1.0f);
    if (ADView != nullptr)
        ADView->UpdateShow();
    for (ProductBundleView* cell : BundleViews)
        cell->UpdateShow();
    for (ProductCoinView* cell : CoinViews)
        cell->UpdatePrice();
    // Forgets the purchase of an earlier show, so closing without buying reports an empty id.
    _buingProductId.clear();
    VornFramework::VornSDKService::OnStoreViewOpen();
}

void StoreView::OnClose()
{
    VornFramework::VornSDKService::OnStoreViewClose(_buingProductId);
}

// The click is logged under the Android id, but the purchase itself is requested by product name.
void StoreView::BuyProduct(const IAPProduct& product, const std::string& scene)
{
    const std::string& id = product.AndroidID;
    Vorn::VornSDKAnalytics::LogIAPClick(scene, id, "", "");
    Vorn::VornSDK::Purchase(product.Name, kCategory, nullptr);
}

void StoreView::OnIAPSuccess(const Vorn::ProductInfo& product)
{
    // Set before CloseSelf because OnClose reports this id to the service.
    _buingProductId = product.Id();
    CloseSelf();
    // For other types the store still closes, but no reward popup follows.
    if (product.Setting().Type != 0)
        return;
    const IAPConfig* table = IAPConfig::Instance();
    const IAPProduct* row = table ? table->GetProduct(_buingProductId) : nullptr;
    if (row == nullptr)
        return;
    auto data = std::make_shared<IAPRewardViewData>();
    // The popup gets its own copy of the rewards and doesn't depend on the config table
    // afterwards.
    data->RewardDatas = row->Rewards;
    if (auto* mgr = VornFramework::UIModule::GameViewMgr::Instance())
        mgr->ShowView<IAPRewardView>(data);
}
