/*
 * Refresh ties the label to its slider: it subscribes once per slider, looks up the Text on its
 * own object, then shows the current value. Later changes reach the label through the same Show.
 */
#include "Cheat/View/SliderValueGetter.h"

#include "Cheat/CheatObject.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Text.h"

namespace VornFramework
{
void SliderValueGetter::Refresh()
{
    Engine::Slider* slider = TargetSlider.Get();
    if (slider != nullptr && _listened.Get() != slider)
    {
        _listened = TargetSlider;
        // The listener holds a handle instead of this, so a slider that outlives the getter finds
        // null and does nothing.
        slider->OnValueChanged().AddListener(
            [self = GetHandle<SliderValueGetter>()](float value)
            {
                if (SliderValueGetter* getter = self.Get())
                    getter->Show(value);
            });
    }
    if (!_text)
        _text = Engine::MakeHandle(GetComponent<Engine::Text>());
    if (slider != nullptr)
        Show(slider->Value());
}

void SliderValueGetter::Show(float value)
{
    if (Engine::Text* text = _text.Get())
        text->SetText(CheatSlider::FormatValue(value, IsFloor));
}
} // namespace VornFramework
