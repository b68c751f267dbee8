#pragma once

#include "scene/scheduler.h"
#include "screens/sections/sections_layer.h"

namespace Zel::UI {

// Takes the player to a page of the main scene.
class ISectionsNavigator {
public:
    // May be empty. It runs once the page is at rest, or at once with 0 when nothing moves.
    using Callback = std::function<void(float seconds)>;

    virtual ~ISectionsNavigator() = default;
    virtual void OpenSection(int section, Callback callback) = 0;
    // What a button of the page on show opens: a tab of the earnings, or a list of the profile.
    virtual void OpenSubSection(int index, Callback callback) = 0;
};

// Switches the main layer as a tap would.
class DefaultSectionsNavigator final : public ISectionsNavigator {
public:
    DefaultSectionsNavigator(std::shared_ptr<Kovo::Scheduler> scheduler, SectionsLayer* layer);

    void OpenSection(int section, Callback callback) override;
    void OpenSubSection(int index, Callback callback) override;

private:
    void OpenSection(SectionsLayer* layer, int section, Callback callback);

    std::shared_ptr<Kovo::Scheduler> _scheduler;
    Engine::WeakRef<SectionsLayer> _layer;
};

// Leaves the opened page as a newcomer finds it: on its first tab, with its list at the top.
class SectionsNavigatorResetDecorator final : public ISectionsNavigator {
public:
    SectionsNavigatorResetDecorator(std::shared_ptr<ISectionsNavigator> inner, SectionsLayer* layer);

    void OpenSection(int section, Callback callback) override;
    void OpenSubSection(int index, Callback callback) override;

private:
    std::shared_ptr<ISectionsNavigator> _inner;
    Engine::WeakRef<SectionsLayer> _layer;
};

} // namespace Zel::UI
