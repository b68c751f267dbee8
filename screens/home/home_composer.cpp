/*
 * Registers what the home needs with the container and ties each HomeType to its scene and its
 * table. The factory uses the enum value as an index into two arrays, so their order must follow
 * the enum. The stage from ComposeStage resolves the delegate that Compose registers as a single
 * instance, so that registration has to be in place by the time the stage is resolved.
 */
#include "screens/home/home_composer.h"

#include "data/tables/data_source.h"
#include "scene/containers/node_context.h"
#include "scene/loading/node_factory.h"
#include "screens/home/decorator_reader.h"
#include "screens/home/home_stage.h"

#include <array>

namespace Zel::Composition {

namespace {

// By HomeType: the scene of each room and the table that dresses it.
constexpr std::array kRoomScenes{"Home/Drillhall/Scene.csb", "Home/Storeroom/Scene.csb", "Home/Study/Scene.csb",
                                 "Home/Staffroom/Scene.csb", "Home/Sauna/Scene.csb",     "Home/Club/Scene.csb",
                                 "Home/Flat/Scene.csb",      "Home/Office/Scene.csb",    "Home/Hotel/Scene.csb",
                                 "Home/Prison/Scene.csb",    "Home/Election/Scene.csb",  "Home/Director/Scene.csb",
                                 "Home/Tearoom/Scene.csb",   "Home/Contest/Scene.csb",   "Home/Field/Scene.csb"};
// Entry n dresses the scene at entry n above: Study has index 2 in both lists. The asserts below
// compare only sizes, so two swapped names would still build.
constexpr std::array kRoomTables{
    "Settings/Home/Drillhall.csv", "Settings/Home/Storeroom.csv", "Settings/Home/Study.csv",
    "Settings/Home/Staffroom.csv", "Settings/Home/Sauna.csv",     "Settings/Home/Club.csv",
    "Settings/Home/Flat.csv",      "Settings/Home/Office.csv",    "Settings/Home/Hotel.csv",
    "Settings/Home/Prison.csv",    "Settings/Home/Election.csv",  "Settings/Home/Director.csv",
    "Settings/Home/Tearoom.csv",   "Settings/Home/Contest.csv",   "Settings/Home/Field.csv"};
// Field has to stay the last room: its value 14 plus 1 gives the 15 entries. A room added before
// it stops the build until both arrays have grown.
static_assert(kRoomScenes.size() == static_cast<std::size_t>(UI::HomeType::Field) + 1);
static_assert(kRoomTables.size() == kRoomScenes.size());

std::size_t IndexOf(UI::HomeType type)
{
    return static_cast<std::size_t>(type);
}

// Loads rooms from the game's resources.
class HomeLayerFactory final : public UI::IHomeLayerFactory {
public:
    explicit HomeLayerFactory(std::shared_ptr<Kovo::INodeFactory> nodeFactory) : _nodeFactory(std::move(nodeFactory)) {}

    Engine::Node* Create(UI::HomeType type) const override
    {
        // A value outside the array makes at() throw instead of reading past the end.
        return _nodeFactory->Create(kRoomScenes.at(IndexOf(type)));
    }

    UI::NodeDecorators CreateDecorators(UI::HomeType type) const override
    {
        Reader::FileDataSource table(kRoomTables.at(IndexOf(type)));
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
            // The level of the first business picks the room, that of the second sets the gadgets
            // level.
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
