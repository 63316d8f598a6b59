#pragma once

#include "Platform/Analytics/CallbackWorker.h"
#include "Platform/Billing/IStoreBilling.h"
#include "Platform/Billing/TestStoreFiles.h"

#include <deque>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace Platform
{
// The desktop's store: sells what its product file lists (assets/platform/test_store.json: ids,
// titles, prices, and the private half of the key it signs receipts with) and keeps the
// purchases in its own file outside the game's data folder (--store-file, else
// "quorvelantix-test-store/purchases.json" beside the per-user data folder): owned
// non-consumables, which a restore hands back, and purchases not yet confirmed by the game, which
// it delivers again at the next start. In a window the player answers each purchase in a dialog
// (Buy, or Cancel = "UserCancelled"); headless, the "store_answers" platform setting answers the
// purchases in turn, then "store_answer" (default "success") answers the rest. An answer is
// "success", "pending" (paid later: delivered at the next start) or a failure reason name,
// optionally followed by "/" and a receipt form ("none", "bad_signature", "garbage",
// "truncated", "other_product") and "@" and a delay in milliseconds: "success/none@500".
// Every callback leaves from the store's own thread.
class LocalTestStore : public IStoreBilling,
                       public IStoreController,
                       public IGooglePlayStoreExtensions,
                       public std::enable_shared_from_this<LocalTestStore>
{
public:
    struct Options
    {
        std::filesystem::path productFile;
        std::filesystem::path stateFile;
    };
    struct Answer
    {
        std::string outcome = "success";
        std::string receipt = "valid";
        int delayMs = 0;

        static Answer Parse(const std::string& text);
    };

    LocalTestStore();
    explicit LocalTestStore(Options options);
    ~LocalTestStore() override;
    // The packaged product file; the purchases in stateFile, or "" for the per-user default.
    static Options DefaultOptions(const std::filesystem::path& stateFile = {});

    void Initialize(std::weak_ptr<IStoreListener> listener, ConfigurationBuilder builder) override;
    std::string SelectedStore() const override { return kGooglePlayStore; }

    std::optional<StoreProduct> WithID(const std::string& id) const override;
    std::vector<StoreProduct> All() const override;
    void InitiatePurchase(const std::string& productId) override;
    void ConfirmPendingPurchase(const StoreProduct& product) override;

    void RestoreTransactions(std::function<void(bool success, std::string message)> callback) override;
    void SetObfuscatedAccountId(const std::string& accountId) override;

    const Options& Files() const { return _options; }

protected:
    // The answer to the purchase being started when a script gives one; nothing asks the player.
    virtual std::optional<Answer> ScriptedAnswer();
    // Called once an answer is known: settles the purchase (main thread or any).
    virtual void Settle(const std::string& productId, const Answer& answer);
    // Hands every unconfirmed purchase (deferred ones too) to the listener, as at a start.
    void DeliverUnconfirmed();
    virtual void Deliver(std::function<void()> job, int delayMs);
    std::shared_ptr<IStoreListener> Listener() const;
    void Fail(const StoreProduct& product, PurchaseFailureReason reason, int delayMs = 0);

    mutable std::mutex _mutex;
    std::string _accountId;

private:
    StoreProduct ProductOf(const ProductDefinition& definition) const;
    const ProductDefinition* Definition(const std::string& id) const;
    StoreProduct Purchased(const StoreProduct& product, const StoredPurchase& purchase) const;
    std::string ReceiptFor(const std::string& productId, const std::string& transactionId, int64_t timeMs,
                           const std::string& form) const;

    Options _options;
    std::weak_ptr<IStoreListener> _listener;
    ConfigurationBuilder _builder;
    std::optional<TestStoreCatalogue> _catalogue;
    TestStoreState _state;
    bool _initialized = false;
    // The product of the purchase waiting for the player's answer; "" when none.
    std::string _awaiting;
    std::deque<std::string> _settingAnswers;
    bool _settingAnswersRead = false;
    // The dialog's answer reaches only a store that still stands.
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
    CallbackWorker _worker;
};

// Test double: answers come from a queue (then "success"), never from a dialog; answers can be
// held until released (a purchase that takes its time), the start can fail, and the unconfirmed
// purchases can be delivered again as at a new start. Counts what the buyer asked.
class ScriptedTestStore : public LocalTestStore
{
public:
    using LocalTestStore::LocalTestStore;

    void QueueAnswer(Answer answer);
    void QueueAnswer(const std::string& text) { QueueAnswer(Answer::Parse(text)); }
    void SetInitFailure(std::optional<InitializationFailureReason> reason);
    // Held answers wait (in order) until ReleaseHeld.
    void SetHoldAnswers(bool hold);
    void ReleaseHeld();
    void Redeliver() { DeliverUnconfirmed(); }
    // Confirmations are counted but change nothing, as when the buyer stops before telling.
    void SetConfirmsLost(bool lost);
    // A failure report for any product, known to the store or not.
    void SendPurchaseFailed(const std::string& productId, PurchaseFailureReason reason);

    void Initialize(std::weak_ptr<IStoreListener> listener, ConfigurationBuilder builder) override;
    void InitiatePurchase(const std::string& productId) override;
    void ConfirmPendingPurchase(const StoreProduct& product) override;

    int PurchasesStarted() const;
    int Confirmed() const;
    // The account id the buyer set last.
    std::string AccountId() const;

protected:
    std::optional<Answer> ScriptedAnswer() override;
    void Settle(const std::string& productId, const Answer& answer) override;

private:
    std::deque<Answer> _answers;
    std::deque<std::pair<std::string, Answer>> _held;
    std::optional<InitializationFailureReason> _initFailure;
    bool _hold = false;
    bool _confirmsLost = false;
    int _started = 0;
    int _confirmed = 0;
};
} // namespace Platform
