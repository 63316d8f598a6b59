/*
 * Loads the packaged product table and remembers which products were bought. Instance reads the
 * file on first use, Parse turns it into rows, and the result is held until Unload. Bought marks
 * are not part of the table: they live in the preference store under each product's Name, so they
 * survive an Unload, and renaming a product loses its mark.
 */
#include "GameData/IAP/IAPConfig.h"

#include "Engine/Core/Application.h"
#include "Engine/Core/JsonInput.h"
#include "Engine/Debug.h"
#include "Engine/Storage/PreferenceStore.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace
{
// A table of a few dozen rows; anything bigger is not ours.
constexpr std::uintmax_t kMaxTableBytes = 256 * 1024;

// The single owner of the loaded table. Pointers from Instance, and from GetProduct on that table,
// are valid only until Unload.
std::unique_ptr<IAPConfig>& Held()
{
    static std::unique_ptr<IAPConfig> held;
    return held;
}

// A missing or null key keeps the field's default, whereas a value of the wrong type throws and is
// caught in Parse.
template <class T> void Read(const nlohmann::json& row, const char* key, T& field)
{
    auto it = row.find(key);
    if (it != row.end() && !it->is_null())
        it->get_to(field);
}

// Takes the enum as a number from 0 to last: for Type, with last 2, the value 2 passes and 3
// throws. An enum that gains a value needs its last raised in ProductOf, or the whole table is
// rejected.
template <class E> void ReadEnum(const nlohmann::json& row, const char* key, E& field, int last)
{
    int value = static_cast<int>(field);
    Read(row, key, value);
    if (value < 0 || value > last)
        throw std::out_of_range(std::string(key) + " is out of range");
    field = static_cast<E>(value);
}

IAPProduct ProductOf(const nlohmann::json& row)
{
    IAPProduct product;
    Read(row, "Name", product.Name);
    ReadEnum(row, "Type", product.Type, 2);
    Read(row, "AndroidID", product.AndroidID);
    Read(row, "IOSID", product.IOSID);
    Read(row, "TitleName", product.TitleName);
    Read(row, "Icon", product.Icon);
    ReadEnum(row, "TagType", product.TagType, 4);
    ReadEnum(row, "TagColor", product.TagColor, 3);
    Read(row, "TagOff", product.TagOff);
    Read(row, "Bonus", product.Bonus);
    Read(row, "Price", product.Price);
    Read(row, "IsOnce", product.IsOnce);
    Read(row, "Rewards", product.Rewards);
    return product;
}
} // namespace

std::optional<IAPConfig> IAPConfig::Parse(std::string_view json)
{
    nlohmann::json document = Engine::ParseJsonInput(json, "the product table");
    // find is asked only on an object; for anything else the end iterator stands in and the check
    // below stops first.
    auto rows = document.is_object() ? document.find("Products") : document.end();
    if (!document.is_object() || rows == document.end() || !rows->is_array())
    {
        Engine::Debug::LogError(
            "[Game] --- IAPConfig: the product table is not an object with a Products list");
        return std::nullopt;
    }
    IAPConfig config;
    try
    {
        for (const auto& row : *rows)
        {
            // Entries that are no objects, and products without a name, are left out one by one. A
            // bad field inside a row throws instead and gives up the whole table.
            if (!row.is_object())
                continue;
            IAPProduct product = ProductOf(row);
            // The name is the key of the bought mark, so a row without one could not be tracked.
            if (!product.Name.empty())
                config.Products.push_back(std::move(product));
        }
    }
    catch (const std::exception& e)
    {
        Engine::Debug::LogError(std::string("[Game] --- IAPConfig: the product table is malformed: ") +
                                e.what());
        return std::nullopt;
    }
    return config;
}

IAPConfig* IAPConfig::Instance()
{
    auto& held = Held();
    if (held)
        return held.get();
    const auto file =
        std::filesystem::path(Engine::Application::AssetsPath()) / "Resources" / "IAPConfig.json";
    std::error_code ec;
    // The error_code form reports a missing file without throwing. The size is checked before
    // reading, so an oversized file is never pulled into memory; exactly 262144 bytes still pass.
    const auto size = std::filesystem::file_size(file, ec);
    if (ec || size > kMaxTableBytes)
    {
        Engine::Debug::LogError("[Game] --- IAPConfig: the packaged product table cannot be read");
        return nullptr;
    }
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    if (auto parsed = Parse(text.str()))
        held = std::make_unique<IAPConfig>(std::move(*parsed));
    // Still null when parsing failed, so the next call reads the file again.
    return held.get();
}

void IAPConfig::Unload()
{
    Held().reset();
}

// Returns the first row whose id for either platform matches. The pointer goes into Products and
// is invalid once that list is changed or destroyed.
const IAPProduct* IAPConfig::GetProduct(const std::string& id) const
{
    for (const IAPProduct& product : Products)
        if (product.AndroidID == id || product.IOSID == id)
            return &product;
    return nullptr;
}

bool IAPConfig::HasBuyedProduct(const IAPProduct* product)
{
    // Only a stored 1 counts as bought; a missing key reads as 0.
    return product != nullptr && Engine::PreferenceStore::Default().GetInt(product->Name, 0) == 1;
}

void IAPConfig::SetBuyedProduct(const IAPProduct* product)
{
    if (product != nullptr)
        SetBuyedProduct(product->Name);
}

void IAPConfig::SetBuyedProduct(const std::string& productName)
{
    if (!productName.empty())
        Engine::PreferenceStore::Default().SetInt(productName, 1);
}

// Removes the marks of the products in this table only; a mark stored under a name no longer
// listed stays.
void IAPConfig::CheatClearBuyedProduct() const
{
    for (const IAPProduct& product : Products)
        Engine::PreferenceStore::Default().DeleteKey(product.Name);
}
