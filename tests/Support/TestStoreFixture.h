#pragma once

#include "Platform/Billing/BillingPlatform.h"
#include "Platform/Billing/LocalTestStore.h"
#include "Support/TempDir.h"
#include "Support/TestSigningKeys.h"
#include "Vorn.Runtime/Settings/VornSettings.h"

#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

namespace TestSupport
{
// A local test store of its own for a test: a product file signed with a fresh key (its public
// half put into the SDK settings), a purchases file in a temporary folder, and the scripted store
// installed as the process's store.
class TestStore
{
public:
    // products: [{"id", "price", "price_text", "currency", "title"}]
    explicit TestStore(const nlohmann::json& products)
    {
        keys = MakeSigningKeys();
        options.productFile = dir / "test_store.json";
        options.stateFile = dir / "store" / "purchases.json";
        WriteProducts(products);
        Vorn::VornSettings::Instance().ReceiptPublicKey = keys.publicKey;
        Install();
    }
    ~TestStore() { Platform::BillingPlatform::Reset(); }

    void WriteProducts(const nlohmann::json& products) const
    {
        std::ofstream(options.productFile)
            << nlohmann::json{{"signing_key", keys.privateKey}, {"products", products}};
    }
    // A new store over the same files, as at the next start of the game.
    void Install()
    {
        store = std::make_shared<Platform::ScriptedTestStore>(options);
        Platform::BillingPlatform::SetStore(store);
    }

    EngineTest::TempDir dir;
    SigningKeys keys;
    Platform::LocalTestStore::Options options;
    std::shared_ptr<Platform::ScriptedTestStore> store;
};
} // namespace TestSupport
