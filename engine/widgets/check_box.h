#pragma once

#include "engine/widgets/button.h"

namespace Zel::Engine {

// A button that a click turns on and off: a switch or a tab. A child named "On" shows only while it is selected,
// and one named "Off" only while it is not.
class CheckBox : public Button {
public:
    enum class Event { Selected, Unselected };
    using EventCallback = std::function<void(CheckBox& sender, Event event)>;

    bool IsSelected() const { return _isSelected; }
    void SetSelected(bool isSelected); // raises no event
    void SetEventCallback(EventCallback callback) { _onEvent = std::move(callback); }

    void SetSelectedImage(const std::string& image) { _selectedImage = Texture::Load(image); }
    // Tints the title and the texts among the children while the box is selected.
    void SetSelectedTextTint(Color tint);

protected:
    void OnRelease() override;
    void OnChildrenChanged() override { ShowState(); }
    Texture* GetFace() const override;

private:
    void ShowState();

    EventCallback _onEvent;
    RefPtr<Texture> _selectedImage;
    Color _selectedTextTint;
    bool _isSelected = false;
};

} // namespace Zel::Engine
