/*
 * Reads the product catalogue, and reads and writes the saved purchases, both as JSON. Each read
 * goes through ReadBounded and then Engine::ParseJsonInput, and picks fields by type so that a
 * wrong or absent one leaves a default. The catalogue reports failure to its caller through error,
 * whereas the purchase state logs it and comes back empty. Write saves the whole state at once,
 * through a temporary file that replaces the old one.
 */
#include "Platform/Billing/TestStoreFiles.h"

#include "Engine/Core/JsonInput.h"
#include "Engine/Debug.h"

#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <unistd.h>

namespace Platform
{
namespace
{
// Both files are small; anything bigger is not ours.
constexpr std::uintmax_t kMaxFileBytes = 1 << 20;
constexpr size_t kMaxPurchases = 10000;

// The size is checked before any content is loaded: exactly 1,048,576 bytes still pass, one more
// is refused. An empty file yields an empty string, not nullopt, and is left for the JSON parser
// to judge.
std::optional<std::string> ReadBounded(const std::filesystem::path& file, std::string& error)
{
    std::error_code ec;
    auto size = std::filesystem::file_size(file, ec);
    if (ec)
    {
        error = "cannot read " + file.string();
        return std::nullopt;
    }
    if (size > kMaxFileBytes)
    {
        error = file.string() + " is too large";
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    if (!in)
    {
        error = "cannot read " + file.string();
        return std::nullopt;
    }
    return text.str();
}

// A missing key and a value of another type both give an empty string, so callers need only test
// for empty.
std::string TextOf(const nlohmann::json& object, const char* key)
{
    auto it = object.find(key);
    return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// Rows that lack a product id or a transaction id are dropped, while a bad time or flag only falls
// back to 0 or false. With rows {"product_id":"a"} and {"product_id":"b","transaction_id":"t1"},
// only b is returned.
std::vector<StoredPurchase> PurchasesOf(const nlohmann::json& document, const char* key)
{
    std::vector<StoredPurchase> purchases;
    auto it = document.find(key);
    if (it == document.end() || !it->is_array())
        return purchases;
    for (const auto& row : *it)
    {
        if (!row.is_object() || purchases.size() >= kMaxPurchases)
            continue;
        StoredPurchase purchase;
        purchase.productId = TextOf(row, "product_id");
        purchase.transactionId = TextOf(row, "transaction_id");
        purchase.receipt = TextOf(row, "receipt");
        auto time = row.find("purchase_time");
        if (time != row.end() && time->is_number_integer())
            purchase.purchaseTimeMs = time->get<int64_t>();
        auto deferred = row.find("deferred");
        purchase.deferred = deferred != row.end() && deferred->is_boolean() && deferred->get<bool>();
        if (!purchase.productId.empty() && !purchase.transactionId.empty())
            purchases.push_back(std::move(purchase));
    }
    return purchases;
}

// The keys must stay the same as those PurchasesOf looks up, or saved purchases would lose fields
// on the next read.
nlohmann::json JsonOf(const std::vector<StoredPurchase>& purchases)
{
    nlohmann::json rows = nlohmann::json::array();
    for (const StoredPurchase& p : purchases)
        rows.push_back({{"product_id", p.productId},
                        {"transaction_id", p.transactionId},
                        {"purchase_time", p.purchaseTimeMs},
                        {"receipt", p.receipt},
                        {"deferred", p.deferred}});
    return rows;
}

// Syncing the file alone does not cover its name: the rename is recorded in the directory, which
// needs its own fsync. An empty path, from a file name without a folder, means the current
// directory.
bool SyncDirectory(const std::filesystem::path& dir)
{
    int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0)
        return false;
    bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
}
} // namespace

// The result points into products, so it is valid only while that vector is unchanged. With
// duplicate ids the first row wins.
const TestStoreProduct* TestStoreCatalogue::Find(const std::string& id) const
{
    for (const TestStoreProduct& product : products)
        if (product.id == id)
            return &product;
    return nullptr;
}

std::optional<TestStoreCatalogue> TestStoreCatalogue::Read(const std::filesystem::path& file,
                                                           std::string& error)
{
    auto text = ReadBounded(file, error);
    if (!text)
        return std::nullopt;
    nlohmann::json document = Engine::ParseJsonInput(*text, "the store's product file", &error);
    if (document.is_discarded() || !document.is_object())
    {
        if (error.empty())
            error = file.string() + " is not a JSON object";
        return std::nullopt;
    }
    TestStoreCatalogue catalogue;
    catalogue.signingKey = TextOf(document, "signing_key");
    auto rows = document.find("products");
    if (rows != document.end() && rows->is_array())
        for (const auto& row : *rows)
        {
            if (!row.is_object())
                continue;
            TestStoreProduct product;
            product.id = TextOf(row, "id");
            product.title = TextOf(row, "title");
            product.priceText = TextOf(row, "price_text");
            product.currency = TextOf(row, "currency");
            auto price = row.find("price");
            if (price != row.end() && price->is_number())
                product.price = price->get<double>();
            if (!product.id.empty())
                catalogue.products.push_back(std::move(product));
        }
    if (catalogue.products.empty())
    {
        error = file.string() + " lists no products";
        return std::nullopt;
    }
    return catalogue;
}

TestStoreState TestStoreState::Read(const std::filesystem::path& file)
{
    TestStoreState state;
    std::error_code ec;
    if (!std::filesystem::exists(file, ec))
        return state;
    std::string error;
    auto text = ReadBounded(file, error);
    nlohmann::json document;
    if (text)
        document = Engine::ParseJsonInput(*text, "the store's purchases", &error);
    if (!text || document.is_discarded() || !document.is_object())
    {
        // Renamed so that the next Write to this path does not replace the content that could not
        // be read; the suffix is the time in seconds.
        auto aside = file;
        aside += ".unreadable-" + std::to_string(std::time(nullptr));
        std::filesystem::rename(file, aside, ec);
        Engine::Debug::LogError("[Store] the store's purchases cannot be read (" +
                                (error.empty() ? std::string("not a JSON object") : error) + "); kept as " +
                                aside.filename().string() + ", starting empty");
        return state;
    }
    state.owned = PurchasesOf(document, "owned");
    state.unconfirmed = PurchasesOf(document, "unconfirmed");
    return state;
}

// False does not always mean the old state is still in place: when only the directory sync fails,
// the new file has already been renamed in.
bool TestStoreState::Write(const std::filesystem::path& file) const
{
    std::error_code ec;
    if (file.has_parent_path())
        std::filesystem::create_directories(file.parent_path(), ec);
    // Kept in the target's folder, since a rename cannot move a file across filesystems.
    std::filesystem::path temporary = file;
    temporary += ".tmp";
    const std::string text =
        nlohmann::json{{"owned", JsonOf(owned)}, {"unconfirmed", JsonOf(unconfirmed)}}.dump(1);
    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0)
    {
        Engine::Debug::LogError("[Store] cannot write " + temporary.string());
        return false;
    }
    // A short write counts as a failure, so a truncated file never reaches the rename.
    bool written = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    // Synced before the rename: a crash right after must find the whole new file.
    written = written && ::fsync(fd) == 0;
    ::close(fd);
    if (written)
        std::filesystem::rename(temporary, file, ec);
    // When written is true, ec holds the rename's result, as a successful rename clears whatever
    // create_directories left in it.
    if (!written || ec)
    {
        Engine::Debug::LogError("[Store] cannot store " + file.string());
        std::filesystem::remove(temporary, ec);
        return false;
    }
    return SyncDirectory(file.parent_path());
}
} // namespace Platform
