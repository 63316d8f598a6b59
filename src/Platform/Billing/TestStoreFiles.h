#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Platform
{
// One product the local test store sells, from its product file.
struct TestStoreProduct
{
    std::string id;
    std::string title;
    double price = 0.0;
    std::string priceText;
    std::string currency;
};

// The store's product file: what it sells and the private half of its receipt signing key.
//   {"signing_key": "<base64 DER>", "products": [{"id", "title", "price", "price_text", "currency"}]}
struct TestStoreCatalogue
{
    std::string signingKey;
    std::vector<TestStoreProduct> products;

    const TestStoreProduct* Find(const std::string& id) const;
    // Nothing (with the reason) for a file that cannot be read, is not such an object, or lists
    // no product; rows without an id are skipped.
    static std::optional<TestStoreCatalogue> Read(const std::filesystem::path& file, std::string& error);
};

// A purchase the store keeps: owned non-consumables (restored on any device of the account) and
// purchases not yet confirmed by the buyer (delivered again at the next start). A deferred one
// waits for its payment and is first delivered at the next start.
struct StoredPurchase
{
    std::string productId;
    std::string transactionId;
    int64_t purchaseTimeMs = 0;
    std::string receipt;
    bool deferred = false;
};

// The store's own file, outside the game's data folder: a game that clears its data keeps its
// purchases with the store.
struct TestStoreState
{
    std::vector<StoredPurchase> owned;
    std::vector<StoredPurchase> unconfirmed;

    // A missing file is an empty state; an unreadable one is kept aside (logged) and the state
    // starts empty.
    static TestStoreState Read(const std::filesystem::path& file);
    // Durable on true: written beside, synced and renamed into place, so that a kill at any
    // moment leaves the old state or the new one.
    bool Write(const std::filesystem::path& file) const;
};
} // namespace Platform
