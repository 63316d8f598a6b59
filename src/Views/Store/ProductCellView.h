#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Handle.h"
#include "GameData/IAP/IAPProduct.h"

#include <string>

namespace Engine
{
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
} // namespace Engine
class EventLanguageChange;
class StoreView;

// One cell of the store: the product's picture, its tag, a bonus or once-only label, the price
// and the buy button. The three kinds below add what only they show.
class ProductCellView : public Engine::Behaviour
{
public:
    void Init(StoreView* storeView, const IAPProduct& product);
    void UpdatePrice();
    // Price (and title) again, then whether the cell is listed at all.
    virtual void UpdateShow();
    void OnBuyProduct();
    const IAPProduct& Product() const { return _product; }

    // "25%\nBonus": the fraction times 100 as the shortest number text.
    static std::string BonusText(double bonus);

    Engine::Handle<Engine::GameObject> _objLabelOnce;
    Engine::Handle<Engine::GameObject> _objLabelBonus;
    Engine::Handle<Engine::Text> _txtBonus;
    Engine::Handle<Engine::Image> _imgBgTag;
    Engine::Handle<Engine::GameObject> _objOffParent;
    Engine::Handle<Engine::Text> _txtOff;
    Engine::Handle<Engine::Image> _imgTag;
    Engine::Handle<Engine::Image> _imgBundle;
    Engine::Handle<Engine::Button> _btnBuy;
    Engine::Handle<Engine::Text> _txtPrice;

protected:
    virtual const char* Scene() const = 0;
    virtual void InitKind() {}
    // The ad-free row only while the player has ads; a once-only row only until bought.
    void UpdateVisibility();

    Engine::Handle<StoreView> _storeView;
    IAPProduct _product;
};

class ProductADView : public ProductCellView
{
public:
    void UpdateShow() override;

protected:
    const char* Scene() const override { return "store_ad"; }
};

class ProductBundleView : public ProductCellView
{
public:
    void UpdateShow() override;
    void UpdateLanguage();
    void InitProductProps();
    void OnLanguageChange(const EventLanguageChange& event);

    Engine::Handle<Engine::Text> _txtTitle;
    Engine::Handle<Engine::RectTransform> _transPropGrids;

protected:
    const char* Scene() const override { return "store_bundle"; }
    void InitKind() override;
    void OnDestroy() override;

private:
    bool _listening = false;
};

class ProductCoinView : public ProductCellView
{
public:
    // Coin packs are always listed.
    void UpdateShow() override { UpdatePrice(); }

    Engine::Handle<Engine::Text> _txtDesc;

protected:
    const char* Scene() const override { return "store_coin"; }
    void InitKind() override;
};
