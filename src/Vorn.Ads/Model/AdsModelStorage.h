#pragma once

#include "Engine/Core/Behaviour.h"
#include "Vorn.Ads/Model/AdsModel.h"

#include <cstdint>
#include <memory>

namespace Vorn
{
// Writes the ad model at most once every 2 s, and at once (flushed) when the app goes to the
// background or loses focus. Sits on the SDK's kept object "VornSDK" and owns the model.
class AdsModelStorage : public Engine::Behaviour
{
public:
    static constexpr const char* INSTANCE_NAME = "VornSDK";
    static constexpr float saveInterval = 2.0f;

    // The storage on the object "VornSDK" (made when missing), holding the stored model, or
    // model when one is given (a model whose storage went away gets a new one).
    static AdsModelStorage* Create(std::shared_ptr<AdsModel> model = nullptr);

    const std::shared_ptr<AdsModel>& Model() const { return _model; }
    // Marks the model dirty; a forced save writes it now and flushes the store.
    void Save(bool forceSave);
    bool NeedToSave() const { return _needToSave; }

protected:
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;

private:
    void Write();

    std::shared_ptr<AdsModel> _model;
    bool _needToSave = false;
    // Wall-clock milliseconds; 1970 so that the first change is written at the next frame.
    int64_t _lastSavedMs = 0;
};
} // namespace Vorn
