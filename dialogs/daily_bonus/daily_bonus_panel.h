#pragma once

#include "engine/nodes/sprite.h"
#include "engine/scene_file/click_callback_provider.h"
#include "model/parameters/parameter.h"
#include "scene/loading/loadable.h"
#include "scene/loading/node_factory.h"
#include "screens/indicators/parameter_indicators.h"

namespace Zel::UI {

// The reward of one day of the streak.
class DailyBonusItem final : public Engine::Node, public Kovo::Loadable {
public:
    void OnLoad() override;

    void SetIcon(const std::string& name);
    void SetValue(Logic::Parameter reward);
    // Marks the reward as waiting to be taken.
    void Activate();

private:
    Engine::RefPtr<ValueParameterIndicator> _indicator;
    Engine::RefPtr<Engine::Sprite> _icon;
};

// Makes the item of a day, with that day's picture.
class DailyBonusItemFactory {
public:
    DailyBonusItemFactory(std::string itemScene, std::vector<std::string> pictures,
                          std::shared_ptr<Kovo::INodeFactory> nodeFactory);

    // Null for a day without a picture.
    DailyBonusItem* Create(int index, Logic::Parameter reward) const;

private:
    std::shared_ptr<Kovo::INodeFactory> _nodeFactory;
    std::vector<std::string> _pictures;
    std::string _itemScene;
};

// The daily bonus as its panel sees it.
class IDailyBonusPanelDelegate {
public:
    virtual ~IDailyBonusPanelDelegate() = default;
    virtual const std::vector<Logic::Parameter>& GetRewards() const = 0;
    // The days whose rewards are waiting, counted from 0.
    virtual const std::vector<int>& GetActiveDays() const = 0;
    // Takes those rewards.
    virtual void Activate() = 0;
};

// Shows the rewards of the streak in its "Item" slots; its "Activate" click takes those that are waiting.
class DailyBonusPanel final : public Engine::Node, public Kovo::Loadable, public Engine::IClickCallbackProvider {
public:
    DailyBonusPanel(std::shared_ptr<IDailyBonusPanelDelegate> delegate,
                    std::shared_ptr<DailyBonusItemFactory> itemFactory);

    void OnLoad() override;
    ClickCallback onLocateClickCallback(const std::string& name) override;

private:
    bool IsWaiting(int index) const;

    std::shared_ptr<IDailyBonusPanelDelegate> _delegate;
    std::shared_ptr<DailyBonusItemFactory> _itemFactory;
};

} // namespace Zel::UI
