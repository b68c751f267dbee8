/*
 * Builds the pages of the main scene on demand and registers what steers them. A delegate makes a
 * page from a scene file, a size and a function that registers what the page needs. The earnings
 * page receives a tabbed delegate of its own, which builds its lists in the same way one level
 * deeper. Section numbers and list indexes differ, and the conversion is made where a page is
 * created.
 */
#include "screens/sections/sections_layer_composer.h"

#include "dialogs/energy/energy_dialog.h"
#include "dialogs/exchange/convertor_dialog.h"
#include "dialogs/safe/safe_dialog.h"
#include "scene/containers/nested_scene.h"
#include "scene/containers/node_context.h"
#include "scene/timelines.h"
#include "screens/home/home_composer.h"
#include "screens/lists/list_layer_composer.h"
#include "screens/lists/list_table.h"
#include "screens/sections/delegate_decorators.h"
#include "screens/sections/main_sections.h"
#include "screens/sections/profile_layer.h"
#include "screens/sections/sections_items_resolver.h"
#include "screens/sections/sections_navigator.h"

namespace Zel::Composition {

namespace {

namespace MainSection = UI::MainSection;

// Opens the lists that have no tab.
class ProfileLayerDelegate final : public UI::IProfileLayerDelegate {
public:
    void Activate(int index) override
    {
        // The layer is looked up at each tap, and without it the tap does nothing.
        const Engine::Node* scene = Engine::Director::Get().GetRunningScene();
        if (auto* layer = Kovo::GetChildByNameRecursive<UI::SectionsLayer>(scene, "Scene")) {
            // Button 0 opens section 6, which shows list 7; button 1 opens section 7, which shows
            // list 8.
            layer->SetSection(MainSection::kFirstOfProfile + index, true);
        }
    }
};

// Makes the three lists of the earnings page.
class SubSectionsLayerDelegate final : public UI::ISectionsLayerDelegate {
public:
    explicit SubSectionsLayerDelegate(std::weak_ptr<Container> container) : _container(std::move(container)) {}

    Engine::Node* Create(int index, Engine::Size size) override
    {
        return BuildPage(_container, "ItemsList/EmptyItemsLayer.csb", size, [index](ContainerBuilder& builder) {
            // ListLayerComposer leaves the energy dialog out, so it is registered beside it.
            EnergyDialogComposer::Compose(builder);
            // The tabs are numbered like lists 0 to 2, so the index needs no conversion here.
            ListLayerComposer::Compose(builder, index);
        });
    }

    float ExitTransition(int, Engine::Node* page, int) override { return Kovo::PlayAnimation(page, "exit"); }
    float EnterTransition(int, Engine::Node* page, int) override { return Kovo::PlayAnimation(page, "enter"); }

    std::string GetSectionTitle(int index) const override
    {
        // The range check also keeps FindList from returning null, as the table has lists 0, 1 and
        // 2.
        return index >= 0 && index < kEarningsListCount ? FindList(index)->title : "";
    }

    std::string GetTitle() const override { return "ЗАРАБОТОК"; }
    // This is the last resort, when no tab has news and none is remembered.
    int GetSection() const override { return 0; }

private:
    // The reference is weak because the container keeps this delegate as its single instance, and
    // a strong one would hold both in a cycle.
    std::weak_ptr<Container> _container;
};

void ComposeProfilePage(ContainerBuilder& builder)
{
    builder.registerType<ProfileLayerDelegate>().as<UI::IProfileLayerDelegate>().singleInstance();
    SafePanelComposer::Compose(builder);
}

// The delegate is wrapped twice: a tab with news comes first, then the tab shown last, then tab 0.
// Only the outer wrapper is registered as the interface; the inner two are resolved by their own
// types, which keeps the chain from resolving itself.
void ComposeEarningsPage(ContainerBuilder& builder)
{
    CurrencyConvertorComposer::Compose(builder);
    builder
        .registerInstanceFactory([](Container& context) {
            std::vector<std::string> paths;
            for (int index = 0; index < kEarningsListCount; ++index) {
                // The paths must follow the order of the tabs, because the decorator takes a
                // position for a section.
                paths.emplace_back(FindList(index)->badgePath);
            }
            return std::make_shared<UI::SectionsLayerDelegateNotificationDecorator>(
                context.resolve<Logic::NotificationCenter>()->Find(paths),
                context.resolve<UI::SectionsLayerDelegateStateDecorator>());
        })
        .as<UI::ISectionsLayerDelegate>()
        .singleInstance();
    builder
        .registerInstanceFactory([](Container& context) {
            return std::make_shared<UI::SectionsLayerDelegateStateDecorator>(
                "CurrencyLayer", context.resolve<SubSectionsLayerDelegate>(),
                context.resolve<UI::SectionsLayerState>());
        })
        .singleInstance();
    builder.registerType<SubSectionsLayerDelegate>().singleInstance();
}

// Takes the index of a list, not the number of a section.
void ComposeListPage(ContainerBuilder& builder, int list)
{
    CurrencyConvertorComposer::Compose(builder);
    ListLayerComposer::Compose(builder, list);
    EnergyDialogComposer::Compose(builder);
}

// Makes the pages of the main scene. A page moves in its own way when it covers or uncovers the home.
class SectionsLayerDelegate final : public UI::ISectionsLayerDelegate {
public:
    explicit SectionsLayerDelegate(std::weak_ptr<Container> container) : _container(std::move(container)) {}

    Engine::Node* Create(int section, Engine::Size size) override
    {
        switch (section) {
        case MainSection::kProfile:
            return BuildPage(_container, "ItemsList/ProfileLayer.csb", size, ComposeProfilePage);
        case MainSection::kEarnings:
            return BuildPage(_container, "ItemsList/SectionsLayer.csb", size, ComposeEarningsPage);
        default:
            // Sections 2 to 4 show lists 3 to 5, and sections 6 to 8 show lists 7 to 9. The shift
            // by one is there because the earnings page takes up three lists but one section, and
            // the profile none.
            return BuildPage(_container, "ItemsList/ItemsLayer.csb", size,
                             [section](ContainerBuilder& builder) { ComposeListPage(builder, section + 1); });
        }
    }

    float ExitTransition(int, Engine::Node* page, int next) override
    {
        // The choice rests on the page that comes next, so a list left for another list plays the
        // plain exit.
        return Kovo::PlayAnimation(page, next == MainSection::kProfile ? "exit1" : "exit");
    }

    float EnterTransition(int, Engine::Node* page, int previous) override
    {
        return Kovo::PlayAnimation(page, previous == MainSection::kProfile ? "enter1" : "enter");
    }

    std::string GetSectionTitle(int) const override { return {}; }
    std::string GetTitle() const override { return {}; }
    // No wrapper is put around this delegate here, so the main layer opens on the profile.
    int GetSection() const override { return MainSection::kProfile; }

private:
    std::weak_ptr<Container> _container;
};

} // namespace

void SectionsLayerComposer::Compose(ContainerBuilder& builder)
{
    // The main layer and the earnings page both ask for the same interface; each page registers
    // its own delegate in the function given to BuildPage.
    builder.registerType<SectionsLayerDelegate>().as<UI::ISectionsLayerDelegate>().singleInstance();
    HomeComposer::Compose(builder);
    builder
        .registerInstanceFactory([](Container& context) {
            return std::make_shared<UI::DefaultSectionsNavigator>(context.resolve<Kovo::Scheduler>(),
                                                                  ResolveMainLayer(context));
        })
        .as<UI::ISectionsNavigator>()
        .singleInstance();
    builder
        .registerInstanceFactory(
            [](Container& context) { return std::make_shared<UI::SectionsItemsResolver>(ResolveMainLayer(context)); })
        .singleInstance();
}

UI::SectionsLayer* ResolveMainLayer(Container& context)
{
    // A root of another type gives null, and the resolver then finds nothing.
    return dynamic_cast<UI::SectionsLayer*>(context.resolve<NodeRepresentation>()->root.get());
}

} // namespace Zel::Composition
