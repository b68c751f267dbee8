#include "screens/home/home_composer.h"

#include "data/tables/data_source.h"
#include "scene/containers/node_context.h"
#include "scene/loading/node_factory.h"
#include "screens/home/decorator_reader.h"
#include "screens/home/home_stage.h"

#include <array>

namespace Zel::Composition {

namespace {

// By HomeType: the name of a room's scene folder and of its table.
constexpr std::array kRoomNames{"Drillhall", "Storeroom", "Study",   "Staffroom", "Sauna",
                                "Club",      "Flat",      "Office",  "Hotel",     "Prison",
                                "Election",  "Director",  "Tearoom", "Contest",   "Field"};
static_assert(kRoomNames.size() == static_cast<std::size_t>(UI::HomeType::Field) + 1);

std::string GetRoomName(UI::HomeType type)
{
    return kRoomNames.at(static_cast<std::size_t>(type));
}

// Loads rooms from the game's resources.
class HomeLayerFactory final : public UI::IHomeLayerFactory {
public:
    explicit HomeLayerFactory(std::shared_ptr<Kovo::INodeFactory> nodeFactory) : _nodeFactory(std::move(nodeFactory)) {}

    Engine::Node* Create(UI::HomeType type) const override
    {
        return _nodeFactory->Create("Home/" + GetRoomName(type) + "/Scene.csb");
    }

    UI::NodeDecorators CreateDecorators(UI::HomeType type) const override
    {
        Reader::FileDataSource table("Settings/Home/" + GetRoomName(type) + ".csv");
        return Reader::AnimationDecoratorReader::Read(*table.Open());
    }

private:
    std::shared_ptr<Kovo::INodeFactory> _nodeFactory;
};

} // namespace

void HomeComposer::Compose(ContainerBuilder& builder)
{
    builder.registerType<HomeLayerFactory>().as<UI::IHomeLayerFactory>().singleInstance();
    builder
        .registerInstanceFactory([](Container& context) {
            return std::make_shared<UI::HomeLayerDelegate>("story", "gadget",
                                                           context.resolve<Logic::IBusinessManager>());
        })
        .as<UI::IHomeLayerDelegate>()
        .singleInstance();
}

void HomeComposer::ComposeStage(ContainerBuilder& builder)
{
    builder
        .registerInstanceFactory([](Container& context) {
            return std::make_shared<UI::HomeGameStage>(context.resolve<UI::ISectionsNavigator>(),
                                                       context.resolve<UI::IHomeLayerDelegate>(),
                                                       ResolveNode<UI::HomeLayer>(context, "HomeLayer"));
        })
        .singleInstance();
}

} // namespace Zel::Composition
