#pragma once

#include "model/dispatcher.h"
#include "scene/layout/buttons_set.h"
#include "scene/layout/section_controller.h"
#include "scene/loading/loadable.h"

#include <optional>

namespace Zel::UI {

// Supplies a tabbed layer with its pages and its texts.
class ISectionsLayerDelegate : public Kovo::ISectionSource {
public:
    // The text of a tab.
    virtual std::string GetSectionTitle(int index) const = 0;
    virtual std::string GetTitle() const = 0;
    // The section to open on.
    virtual int GetSection() const = 0;
};

// Hears every switch of a tabbed layer.
class ISectionsLayerHandler {
public:
    virtual ~ISectionsLayerHandler() = default;
    virtual void OnSectionChange(int /*section*/) {}
};

// A row of tabs ("SectionButton0", ...) and a "Content" area that shows one page at a time. It refuses to switch while
// a switch is under way.
class SectionsLayer final : public Engine::Node,
                            public Kovo::Loadable,
                            public Logic::Dispatcher<ISectionsLayerHandler> {
public:
    static constexpr std::string_view kButtonNames = "SectionButton[[:digit:]]";

    explicit SectionsLayer(std::shared_ptr<ISectionsLayerDelegate> delegate) : _delegate(std::move(delegate)) {}

    void OnLoad() override;

    int GetSection() const { return _controller ? _controller->GetSection() : Kovo::ISectionSource::kNoSection; }
    // Null for a section without a tab.
    Engine::CheckBox* GetButton(int section) const { return _buttons ? _buttons->GetButton(section) : nullptr; }

    // The page on show; null when it is not a T.
    template <class T = Engine::Node>
    T* GetPage() const
    {
        return _controller ? dynamic_cast<T*>(_controller->GetContent()) : nullptr;
    }

    // Returns the length of the transition in seconds, which is 0 for a refused one.
    float SetSection(int section, bool animated);

private:
    bool CanOpen(int section) const { return _controller && section >= 0 && !_isLocked; }
    bool Activate(int section);
    void Lock(float seconds);
    void Unlock() { _isLocked = false; }
    void OnSectionChange(int section);

    std::optional<Kovo::SectionController> _controller;
    std::optional<Kovo::ButtonsSet> _buttons;
    std::shared_ptr<ISectionsLayerDelegate> _delegate;
    bool _isLocked = false;
};

} // namespace Zel::UI
