#include "Platform/Billing/LocalTestStore.h"

#include "Engine/Core/Application.h"
#include "Engine/Debug.h"
#include "Engine/EngineBootstrap.h"
#include "Engine/Storage/PersistentData.h"
#include "Platform/Billing/StoreConfirmWindow.h"
#include "Platform/Billing/TestStoreReceipt.h"
#include "Platform/Device/SecureRandom.h"
#include "Platform/Settings/PlatformSettings.h"

#include <algorithm>
#include <chrono>
#include <fmt/format.h>
#include <thread>

namespace Platform
{
namespace
{
constexpr const char* kTag = "[Store] ";

int64_t NowMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// What the store knows of an id it was not configured with: nothing but the id.
StoreProduct UnknownProduct(const std::string& id)
{
    StoreProduct product;
    product.definition.id = id;
    return product;
}

std::string StoreIdOf(const ProductDefinition& definition)
{
    auto it = definition.storeIds.find(kGooglePlayStore);
    return it != definition.storeIds.end() && !it->second.empty() ? it->second : definition.id;
}
} // namespace

LocalTestStore::Answer LocalTestStore::Answer::Parse(const std::string& text)
{
    Answer answer;
    std::string rest = text;
    if (auto at = rest.find('@'); at != std::string::npos)
    {
        answer.delayMs = std::clamp(std::atoi(rest.c_str() + at + 1), 0, 60000);
        rest.resize(at);
    }
    if (auto slash = rest.find('/'); slash != std::string::npos)
    {
        answer.receipt = rest.substr(slash + 1);
        rest.resize(slash);
    }
    if (!rest.empty())
        answer.outcome = rest;
    return answer;
}

LocalTestStore::LocalTestStore() : LocalTestStore(DefaultOptions()) {}

LocalTestStore::LocalTestStore(Options options) : _options(std::move(options)) {}

LocalTestStore::~LocalTestStore() = default;

LocalTestStore::Options LocalTestStore::DefaultOptions(const std::filesystem::path& stateFile)
{
    Options options;
    options.productFile =
        std::filesystem::path(Engine::Application::AssetsPath()) / "platform" / "test_store.json";
    options.stateFile = !stateFile.empty() ? stateFile
                                           : Engine::PersistentData::DefaultPath().parent_path() /
                                                 "quorvelantix-test-store" / "purchases.json";
    return options;
}

void LocalTestStore::Initialize(std::weak_ptr<IStoreListener> listener, ConfigurationBuilder builder)
{
    std::string error;
    {
        std::lock_guard lock(_mutex);
        _listener = std::move(listener);
        _accountId = builder.obfuscatedAccountId;
        _builder = std::move(builder);
        _catalogue = TestStoreCatalogue::Read(_options.productFile, error);
        if (_catalogue)
        {
            _state = TestStoreState::Read(_options.stateFile);
            _initialized = true;
            if (_catalogue->signingKey.empty())
                Engine::Debug::LogError(std::string(kTag) + "the product file has no signing key: receipts "
                                                            "cannot be signed");
        }
    }
    if (!error.empty())
    {
        Engine::Debug::LogError(std::string(kTag) + error + ": purchases are not available");
        Deliver(
            [this, error]
            {
                if (auto listener = Listener())
                    listener->OnInitializeFailed(InitializationFailureReason::NoProductsAvailable, error);
            },
            0);
        return;
    }
    auto self = shared_from_this();
    Deliver(
        [this, self]
        {
            if (auto listener = Listener())
                listener->OnInitialized(self, self);
        },
        0);
    DeliverUnconfirmed();
}

std::shared_ptr<IStoreListener> LocalTestStore::Listener() const
{
    std::lock_guard lock(_mutex);
    return _listener.lock();
}

const ProductDefinition* LocalTestStore::Definition(const std::string& id) const
{
    for (const ProductDefinition& definition : _builder.products)
        if (definition.id == id)
            return &definition;
    return nullptr;
}

StoreProduct LocalTestStore::ProductOf(const ProductDefinition& definition) const
{
    StoreProduct product;
    product.definition = definition;
    if (const TestStoreProduct* row = _catalogue ? _catalogue->Find(StoreIdOf(definition)) : nullptr)
    {
        product.availableToPurchase = true;
        product.metadata = ProductMetadata{row->price, row->priceText, row->currency, row->title};
    }
    for (const StoredPurchase& owned : _state.owned)
        if (owned.productId == definition.id)
        {
            product.hasReceipt = !owned.receipt.empty();
            product.receipt = owned.receipt;
            product.transactionID = owned.transactionId;
        }
    return product;
}

StoreProduct LocalTestStore::Purchased(const StoreProduct& product, const StoredPurchase& purchase) const
{
    StoreProduct purchased = product;
    purchased.hasReceipt = !purchase.receipt.empty();
    purchased.receipt = purchase.receipt;
    purchased.transactionID = purchase.transactionId;
    return purchased;
}

std::optional<StoreProduct> LocalTestStore::WithID(const std::string& id) const
{
    std::lock_guard lock(_mutex);
    const ProductDefinition* definition = _initialized ? Definition(id) : nullptr;
    if (definition == nullptr)
        return std::nullopt;
    return ProductOf(*definition);
}

std::vector<StoreProduct> LocalTestStore::All() const
{
    std::lock_guard lock(_mutex);
    std::vector<StoreProduct> products;
    if (_initialized)
        for (const ProductDefinition& definition : _builder.products)
            products.push_back(ProductOf(definition));
    return products;
}

void LocalTestStore::InitiatePurchase(const std::string& productId)
{
    StoreProduct product;
    std::optional<PurchaseFailureReason> refusal;
    {
        std::lock_guard lock(_mutex);
        const ProductDefinition* definition = Definition(productId);
        product = definition ? ProductOf(*definition) : UnknownProduct(productId);
        if (!_initialized)
            refusal = PurchaseFailureReason::PurchasingUnavailable;
        else if (!product.availableToPurchase)
            refusal = PurchaseFailureReason::ProductUnavailable;
        else if (!_awaiting.empty())
            refusal = PurchaseFailureReason::ExistingPurchasePending;
        else if (product.definition.type == StoreProductType::NonConsumable && product.hasReceipt)
            refusal = PurchaseFailureReason::DuplicateTransaction;
        else
            _awaiting = productId;
    }
    if (refusal)
        return Fail(product, *refusal);
    if (auto answer = ScriptedAnswer())
        return Settle(productId, *answer);
    if (!Engine::EngineBootstrap::HasWindow())
        return Settle(productId, Answer::Parse(PlatformSettings::Text("store_answer", "success")));
    std::weak_ptr<int> alive = _alive;
    const ProductMetadata& metadata = *product.metadata;
    StoreConfirmWindow::Show(metadata.localizedTitle.empty() ? productId : metadata.localizedTitle,
                             metadata.localizedPriceString,
                             [this, alive, productId](bool buy)
                             {
                                 if (!alive.lock())
                                     return;
                                 Answer answer;
                                 if (!buy)
                                     answer.outcome = ToString(PurchaseFailureReason::UserCancelled);
                                 Settle(productId, answer);
                             });
}

std::optional<LocalTestStore::Answer> LocalTestStore::ScriptedAnswer()
{
    std::lock_guard lock(_mutex);
    if (!_settingAnswersRead)
    {
        _settingAnswersRead = true;
        for (std::string& text : PlatformSettings::Texts("store_answers"))
            _settingAnswers.push_back(std::move(text));
    }
    if (_settingAnswers.empty())
        return std::nullopt;
    Answer answer = Answer::Parse(_settingAnswers.front());
    _settingAnswers.pop_front();
    return answer;
}

std::string LocalTestStore::ReceiptFor(const std::string& productId, const std::string& transactionId,
                                       int64_t timeMs, const std::string& form) const
{
    if (form == "none")
        return {};
    if (form == "garbage")
        return "not a receipt";
    const std::string& key = _catalogue ? _catalogue->signingKey : std::string();
    const std::string signedFor = form == "other_product" ? productId + ".other" : productId;
    std::string receipt = TestStoreReceipt::Make(key, signedFor, transactionId, timeMs).value_or("");
    if (form == "bad_signature")
        return TestStoreReceipt::WithBrokenSignature(receipt);
    if (form == "truncated")
        return receipt.substr(0, receipt.size() / 2);
    return receipt;
}

void LocalTestStore::Settle(const std::string& productId, const Answer& answer)
{
    StoreProduct product;
    StoredPurchase purchase;
    {
        std::lock_guard lock(_mutex);
        _awaiting.clear();
        const ProductDefinition* definition = Definition(productId);
        product = definition ? ProductOf(*definition) : UnknownProduct(productId);
        const bool pending = answer.outcome == "pending";
        if (answer.outcome == "success" || pending)
        {
            purchase.productId = productId;
            purchase.transactionId = "LTS." + SecureRandom::Hex(8);
            purchase.purchaseTimeMs = NowMs();
            purchase.receipt =
                ReceiptFor(productId, purchase.transactionId, purchase.purchaseTimeMs, answer.receipt);
            purchase.deferred = pending;
            _state.unconfirmed.push_back(purchase);
            if (product.definition.type == StoreProductType::NonConsumable)
                _state.owned.push_back(purchase);
            // On disk before the buyer hears of it: a buyer killed while granting finds it
            // delivered again.
            if (!_state.Write(_options.stateFile))
                Engine::Debug::LogError(std::string(kTag) + "the purchase is kept for this run only");
            Engine::Debug::Log(fmt::format("{}purchase of {} {}", kTag, productId,
                                           pending ? "waits for its payment" : "paid"));
            if (pending)
                return;
        }
    }
    if (purchase.transactionId.empty())
    {
        auto reason = PurchaseFailureReasonFromName(answer.outcome).value_or(PurchaseFailureReason::Unknown);
        return Fail(product, reason, answer.delayMs);
    }
    StoreProduct purchased = Purchased(product, purchase);
    Deliver(
        [this, purchased]
        {
            auto listener = Listener();
            if (listener &&
                listener->ProcessPurchase(purchased) == IStoreListener::ProcessingResult::Complete)
                ConfirmPendingPurchase(purchased);
        },
        answer.delayMs);
}

void LocalTestStore::Fail(const StoreProduct& product, PurchaseFailureReason reason, int delayMs)
{
    Engine::Debug::Log(
        fmt::format("{}purchase of {} failed: {}", kTag, product.definition.id, ToString(reason)));
    Deliver(
        [this, product, reason]
        {
            if (auto listener = Listener())
                listener->OnPurchaseFailed(product, reason);
        },
        delayMs);
}

void LocalTestStore::DeliverUnconfirmed()
{
    std::vector<StoreProduct> deliveries;
    {
        std::lock_guard lock(_mutex);
        bool paid = false;
        for (StoredPurchase& purchase : _state.unconfirmed)
        {
            const ProductDefinition* definition = Definition(purchase.productId);
            if (definition == nullptr)
                continue;
            paid = paid || purchase.deferred;
            purchase.deferred = false;
            deliveries.push_back(Purchased(ProductOf(*definition), purchase));
        }
        if (paid)
            _state.Write(_options.stateFile);
    }
    for (const StoreProduct& purchased : deliveries)
        Deliver(
            [this, purchased]
            {
                auto listener = Listener();
                if (listener &&
                    listener->ProcessPurchase(purchased) == IStoreListener::ProcessingResult::Complete)
                    ConfirmPendingPurchase(purchased);
            },
            0);
}

void LocalTestStore::ConfirmPendingPurchase(const StoreProduct& product)
{
    std::lock_guard lock(_mutex);
    auto before = _state.unconfirmed.size();
    std::erase_if(_state.unconfirmed,
                  [&](const StoredPurchase& p) { return p.transactionId == product.transactionID; });
    if (_state.unconfirmed.size() != before)
        _state.Write(_options.stateFile);
}

void LocalTestStore::RestoreTransactions(std::function<void(bool success, std::string message)> callback)
{
    bool initialized = false;
    size_t owned = 0;
    {
        std::lock_guard lock(_mutex);
        initialized = _initialized;
        if (initialized)
        {
            // Another game on the same account may have bought since.
            TestStoreState stored = TestStoreState::Read(_options.stateFile);
            _state.owned = std::move(stored.owned);
            owned = _state.owned.size();
        }
    }
    Deliver(
        [callback = std::move(callback), initialized, owned]
        {
            if (!callback)
                return;
            if (!initialized)
                return callback(false, "the store is not initialised");
            callback(true, fmt::format("{} owned purchases", owned));
        },
        0);
}

void LocalTestStore::SetObfuscatedAccountId(const std::string& accountId)
{
    std::lock_guard lock(_mutex);
    _accountId = accountId;
}

void LocalTestStore::Deliver(std::function<void()> job, int delayMs)
{
    _worker.Post(
        [job = std::move(job), delayMs]
        {
            // The store's own latency, on its own thread.
            if (delayMs > 0)
                std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
            job();
        });
}

void ScriptedTestStore::QueueAnswer(Answer answer)
{
    std::lock_guard lock(_mutex);
    _answers.push_back(std::move(answer));
}

void ScriptedTestStore::SetInitFailure(std::optional<InitializationFailureReason> reason)
{
    std::lock_guard lock(_mutex);
    _initFailure = reason;
}

void ScriptedTestStore::SetHoldAnswers(bool hold)
{
    std::lock_guard lock(_mutex);
    _hold = hold;
}

void ScriptedTestStore::ReleaseHeld()
{
    std::deque<std::pair<std::string, Answer>> held;
    {
        std::lock_guard lock(_mutex);
        held.swap(_held);
    }
    for (const auto& [productId, answer] : held)
        LocalTestStore::Settle(productId, answer);
}

void ScriptedTestStore::Initialize(std::weak_ptr<IStoreListener> listener, ConfigurationBuilder builder)
{
    std::optional<InitializationFailureReason> failure;
    {
        std::lock_guard lock(_mutex);
        failure = _initFailure;
    }
    if (!failure)
        return LocalTestStore::Initialize(std::move(listener), std::move(builder));
    Deliver(
        [listener, reason = *failure]
        {
            if (auto held = listener.lock())
                held->OnInitializeFailed(reason, "scripted failure");
        },
        0);
}

void ScriptedTestStore::InitiatePurchase(const std::string& productId)
{
    {
        std::lock_guard lock(_mutex);
        ++_started;
    }
    LocalTestStore::InitiatePurchase(productId);
}

void ScriptedTestStore::ConfirmPendingPurchase(const StoreProduct& product)
{
    {
        std::lock_guard lock(_mutex);
        ++_confirmed;
        if (_confirmsLost)
            return;
    }
    LocalTestStore::ConfirmPendingPurchase(product);
}

void ScriptedTestStore::SetConfirmsLost(bool lost)
{
    std::lock_guard lock(_mutex);
    _confirmsLost = lost;
}

void ScriptedTestStore::SendPurchaseFailed(const std::string& productId, PurchaseFailureReason reason)
{
    Fail(UnknownProduct(productId), reason);
}

std::optional<LocalTestStore::Answer> ScriptedTestStore::ScriptedAnswer()
{
    std::lock_guard lock(_mutex);
    if (_answers.empty())
        return Answer{};
    Answer answer = _answers.front();
    _answers.pop_front();
    return answer;
}

void ScriptedTestStore::Settle(const std::string& productId, const Answer& answer)
{
    {
        std::lock_guard lock(_mutex);
        if (_hold)
        {
            _held.emplace_back(productId, answer);
            return;
        }
    }
    LocalTestStore::Settle(productId, answer);
}

int ScriptedTestStore::PurchasesStarted() const
{
    std::lock_guard lock(_mutex);
    return _started;
}

int ScriptedTestStore::Confirmed() const
{
    std::lock_guard lock(_mutex);
    return _confirmed;
}

std::string ScriptedTestStore::AccountId() const
{
    std::lock_guard lock(_mutex);
    return _accountId;
}
} // namespace Platform
