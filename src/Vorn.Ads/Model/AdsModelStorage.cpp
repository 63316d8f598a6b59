/*
 * Connects the ad model to the preference store. Create finds or makes the host object and its
 * component, settles which model it holds and links that model back to it. From then on a model's
 * Save only sets a dirty flag, which Update turns into a write once the interval has passed.
 * Pausing or losing focus writes and flushes without waiting.
 */
#include "Vorn.Ads/Model/AdsModelStorage.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Storage/PreferenceStore.h"
#include "Vorn.Runtime/Log/Log.h"
#include "Vorn.Runtime/Utils/WallClock.h"

#include <utility>

namespace Vorn
{
namespace
{
Engine::GameObject* FindOrCreateHost()
{
    // A host about to be destroyed is passed over, since a storage placed on it would go away with
    // it.
    for (Engine::GameObject* root : Engine::AllRootObjects())
        if (root->Name() == AdsModelStorage::INSTANCE_NAME && !root->IsDestroyPending())
            return root;
    return Engine::GameObject::Create(AdsModelStorage::INSTANCE_NAME);
}

std::shared_ptr<AdsModel> LoadStored()
{
    const std::string text = Engine::PreferenceStore::Default().GetString(AdsModel::kPreferenceKey, "");
    if (text.empty())
        return std::make_shared<AdsModel>();
    std::optional<AdsModel> stored = AdsModel::FromJson(text);
    if (!stored)
    {
        // The sums and flags start again; nothing else depends on an unreadable record.
        Log::W("Ads", "the stored ad model cannot be read; a new one is used");
        return std::make_shared<AdsModel>();
    }
    return std::make_shared<AdsModel>(std::move(*stored));
}
} // namespace

AdsModelStorage* AdsModelStorage::Create(std::shared_ptr<AdsModel> model)
{
    Engine::GameObject* host = FindOrCreateHost();
    AdsModelStorage* storage = host->GetComponent<AdsModelStorage>();
    if (storage == nullptr)
        storage = host->AddComponent<AdsModelStorage>();
    // A given model replaces the held one. Without one the held model stays, so the stored text is
    // read only when the component has none yet and cannot overwrite newer values in memory.
    if (model)
        storage->_model = std::move(model);
    else if (!storage->_model)
        storage->_model = LoadStored();
    storage->_model->_storage = storage->GetHandle<AdsModelStorage>();
    return storage;
}

void AdsModelStorage::Save(bool forceSave)
{
    // Set for a forced save as well; Write clears it only after handing the text to the store.
    _needToSave = true;
    if (!forceSave)
        return;
    Write();
    Engine::PreferenceStore::Default().Flush();
}

void AdsModelStorage::Update()
{
    // With the last write at 10000 ms, the next comes in the first frame after 12000 ms, carrying
    // all changes made in between.
    if (_needToSave &&
        WallClock::NowMilliseconds() - _lastSavedMs > static_cast<int64_t>(saveInterval * 1000))
        Write();
}

void AdsModelStorage::Write()
{
    if (!_model)
        return;
    const std::string json = _model->ToJson();
    if (json.empty())
        return;
    Engine::PreferenceStore::Default().SetString(AdsModel::kPreferenceKey, json);
    _needToSave = false;
    _lastSavedMs = WallClock::NowMilliseconds();
}

void AdsModelStorage::OnApplicationPause(bool paused)
{
    // A paused app may get no further frames, so this cannot be left to Update.
    if (paused)
        Save(true);
}

void AdsModelStorage::OnApplicationFocus(bool focused)
{
    if (!focused)
        Save(true);
}
} // namespace Vorn
