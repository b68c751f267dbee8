/*
 * Builds the requirements dialog for a named item, together with the rows it shows. Each call of
 * Create registers the row factory, the currency panels and a delegate for that dialog, and the
 * delegate takes its data from the unlock manager. The row factory then serves the panel inside
 * the dialog with a scene for the level, the businesses or the money. Texts for the note on where
 * to look come from the scene itself, so the code holds only their keys.
 */
#include "dialogs/requirements/unlock_dialog_factory.h"

#include "dialogs/requirements/currency_panel.h"
#include "dialogs/requirements/requirements_dialog.h"
#include "engine/widgets/text.h"
#include "model/unlock/unlock_manager.h"
#include "scene/containers/nested_scene.h"
#include "scene/lists/list_controller.h"
#include "scene/node_lookup.h"
#include "screens/icons/item_icons.h"
#include "screens/lists/item_activator.h"

#include <algorithm>

namespace Zel::UI {

namespace {

// Tells where the missing items are on sale: "Look" and the place of each list, joined by commas and a last "And". The
// places are the scene's texts named after the lists; the note keeps its own text when the scene has none of them.
void ShowWhereToLook(const Engine::Node* panel, const std::vector<Logic::Business>& businesses)
{
    auto* note = Kovo::GetChildByNameRecursive<Engine::Text>(panel, "Where");
    const auto* texts = Kovo::GetChildByNameRecursive(panel, "Places");
    const auto textOf = [texts](std::string_view name) {
        const auto* text = Kovo::GetChildByNameRecursive<Engine::Text>(texts, name);
        return text ? text->GetText() : std::string();
    };
    std::vector<std::string> places;
    for (const auto& business : businesses) {
        // The list's name is the part before the first digit: "Car12" gives "Car". Without a digit
        // the search returns npos, and substr then keeps the whole name.
        const std::string list = business.name.substr(0, business.name.find_first_of("0123456789"));
        const std::string place = textOf(list);
        // Two businesses from one list name their place once, and a list without a text in the
        // scene is passed over. Places stay in the order they first appear.
        if (!place.empty() && std::ranges::find(places, place) == places.end()) {
            places.push_back(place);
        }
    }
    if (!note || places.empty()) {
        return;
    }
    std::string sentence = textOf("Look");
    for (std::size_t index = 0; index < places.size(); ++index) {
        const bool isLast = index + 1 == places.size();
        // The first place is tested before the last, so a single place follows "Look" after a
        // plain space. Three places A, B and C read as "Look A, B And C", with the scene's words
        // standing for the two keys.
        sentence += index == 0 ? " " : isLast ? " " + textOf("And") + " " : ", ";
        sentence += places[index];
    }
    note->SetText(sentence);
}

// Makes the rows of the requirements dialog from their scenes.
class RequirementsItemsFactory final : public IRequirementsItemsFactory {
public:
    RequirementsItemsFactory(std::shared_ptr<CurrencyPanelFactory> currencyPanels,
                             std::shared_ptr<Kovo::INodeFactory> nodeFactory)
        : _currencyPanels(std::move(currencyPanels)), _nodeFactory(std::move(nodeFactory))
    {
    }

    // Takes the overload without a width, so no extent is passed on to the node factory.
    Engine::Widget* Create(const std::vector<Logic::Parameter>& currency) override
    {
        return Kovo::DecorateNode(_currencyPanels->Create(currency));
    }

    Engine::Widget* Create(const std::vector<Logic::Business>& businesses) override
    {
        auto* panel = _nodeFactory->CreateAs<ItemIconPanel>("UnlockDialog/BusinessPanel.csb");
        if (panel) {
            // Seven businesses show the first five icons; two show both, since the smaller count
            // keeps the end iterator inside the vector. The note below still gets the full list,
            // so it also covers businesses that have no icon.
            panel->SetBusiness({businesses.begin(), businesses.begin() + std::min(std::ssize(businesses), kMaxIcons)});
            ShowWhereToLook(panel, businesses);
        }
        return Kovo::DecorateNode(panel);
    }

    Engine::Widget* Create(int level) override
    {
        Engine::Node* row = _nodeFactory->Create("UnlockDialog/LevelItem.csb");
        if (auto* label = Kovo::GetChildByNameRecursive<Engine::Text>(row, "Label")) {
            // The row shows one more than the number it is given: 4 reads as "5". Adding 1LL
            // widens the sum first, so even the largest int does not overflow.
            label->SetText(std::to_string(level + 1LL));
        }
        return Kovo::DecorateNode(row);
    }

private:
    static constexpr std::ptrdiff_t kMaxIcons = 5;

    std::shared_ptr<CurrencyPanelFactory> _currencyPanels;
    std::shared_ptr<Kovo::INodeFactory> _nodeFactory;
};

} // namespace

} // namespace Zel::UI

namespace Zel::Composition {

namespace {

// What the hero lacked for an item when its dialog was built.
class RequirementsDialogDelegate final : public UI::IRequirementsDialogDelegate {
public:
    explicit RequirementsDialogDelegate(Logic::UnlockInfo info) : _info(std::move(info)) {}

    const Logic::UnlockRequirements& GetRequirements() const override { return _info.requirements; }

private:
    // Held by value, so the reference that GetRequirements hands out stays good for as long as the
    // delegate lives.
    Logic::UnlockInfo _info;
};

// Builds each requirements dialog in a container of its own.
class UnlockDialogFactory final : public UI::IUnlockDialogFactory {
public:
    explicit UnlockDialogFactory(std::weak_ptr<Container> container) : _container(std::move(container)) {}

    Kovo::Dialog* Create(const std::string& itemName) override
    {
        // Copies the item's name, so the delegate can be made without relying on the caller's
        // string.
        const auto makeDelegate = [itemName](Container& context) {
            return std::make_shared<RequirementsDialogDelegate>(
                context.resolve<Logic::UnlockManager>()->GetInfo(itemName));
        };
        return BuildDialog(_container, "UnlockDialog/RequirementsDialog.csb", [&](ContainerBuilder& builder) {
            ItemIconFactoryComposer::Compose(builder, "UnlockDialog/BusinessItem.csb");
            // The order matters: a scene's place in this list is the number of amounts it has room
            // for.
            RegisterCurrencyPanels(builder, {"UnlockDialog/Currency1Panel.csb", "UnlockDialog/Currency2Panel.csb",
                                             "UnlockDialog/Currency3Panel.csb"});
            builder.registerType<UI::RequirementsItemsFactory>().as<UI::IRequirementsItemsFactory>().singleInstance();
            builder.registerInstanceFactory(makeDelegate).as<UI::IRequirementsDialogDelegate>().singleInstance();
        });
    }

private:
    // Weak, because a container keeps this factory as its single instance, and a strong pointer
    // back to that container would keep both alive for good.
    std::weak_ptr<Container> _container;
};

} // namespace

void UnlockDialogComposer::Compose(ContainerBuilder& builder)
{
    builder.registerType<UnlockDialogFactory>().as<UI::IUnlockDialogFactory>().singleInstance();
}

} // namespace Zel::Composition
