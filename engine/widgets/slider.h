#pragma once

#include "engine/render/texture.h"
#include "engine/widgets/widget.h"

namespace Zel::Engine {

// A knob that chooses a whole percent along a track. All of the widget takes touches, however thin the track is.
class Slider : public Widget {
public:
    enum class Event { PercentChanged, Pressed, Released, Cancelled };
    using EventCallback = std::function<void(Event event)>;

    Slider();

    // The track and its filled part are as high as their pictures.
    void SetTrackImage(const std::string& image) { _track = Texture::Load(image); }
    void SetFillImage(const std::string& image) { _fill = Texture::Load(image); }
    void SetKnobImage(const std::string& image) { _knob = Texture::Load(image); }

    int GetPercent() const { return _percent; }
    void SetPercent(int percent); // kept within 0 and 100; raises no event
    void SetEventCallback(EventCallback callback) { _onEvent = std::move(callback); }

    void OnTouchBegan(const Touch& touch) override;
    void OnTouchMoved(const Touch& touch) override;
    void OnTouchEnded(const Touch&) override { LetGo(Event::Released); }
    void OnTouchCancelled(const Touch&) override { LetGo(Event::Cancelled); }

protected:
    void Draw(DrawList& list, const DrawState& state) override;

private:
    Size GetKnobSize() const { return _knob ? _knob->GetSize() : Size{}; }
    float GetTravel() const { return GetSize().width - GetKnobSize().width; }
    void LetGo(Event event);

    EventCallback _onEvent;
    RefPtr<Texture> _track;
    RefPtr<Texture> _fill;
    RefPtr<Texture> _knob;
    int _percent = 0;
};

} // namespace Zel::Engine
