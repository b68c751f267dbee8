/*
 * Maps the name of a reader to a function that yields it. The map and the mark that the stock
 * readers are in it share one Registry, so Clear drops both and the next RegisterStockReaders
 * fills the map anew.
 */
#include "engine/scene_file/reader_registry.h"

#include "engine/nodes/color_layer.h"
#include "engine/nodes/sprite.h"
#include "engine/scene_file/node_reader.h"
#include "engine/widgets/check_box.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/list_view.h"
#include "engine/widgets/loading_bar.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"

#include <unordered_map>
#include <utility>

namespace Zel::Engine {

namespace {

struct Registry {
    std::unordered_map<std::string, ReaderRegistry::Accessor> accessors;
    bool hasStockReaders = false;
};

Registry& GetRegistry()
{
    // Made on first use, so that Register also works during the initialisation of static objects
    // elsewhere.
    static Registry registry;
    return registry;
}

template <class T>
void RegisterStock(const std::string& className)
{
    ReaderRegistry::Register(className + "Reader", &GetReader<StockReader<T>>);
}

} // namespace

void ReaderRegistry::Register(const std::string& readerName, Accessor accessor)
{
    // emplace leaves an existing entry alone, so a reader registered before the stock ones keeps
    // its name.
    GetRegistry().accessors.emplace(readerName, accessor);
}

void ReaderRegistry::RegisterStockReaders()
{
    if (std::exchange(GetRegistry().hasStockReaders, true)) {
        return;
    }
    RegisterStock<Node>("Node");
    RegisterStock<Sprite>("Sprite");
    RegisterStock<ColorLayer>("ColorLayer");
    RegisterStock<Widget>("Widget");
    RegisterStock<Layout>("Layout");
    RegisterStock<Text>("Text");
    RegisterStock<BitmapLabel>("BitmapLabel");
    RegisterStock<Button>("Button");
    RegisterStock<CheckBox>("CheckBox");
    RegisterStock<ImageView>("ImageView");
    RegisterStock<LoadingBar>("LoadingBar");
    RegisterStock<Slider>("Slider");
    RegisterStock<ScrollView>("ScrollView");
    RegisterStock<ListView>("ListView");
}

void ReaderRegistry::Clear()
{
    GetRegistry() = {};
}

NodeReader* ReaderRegistry::Find(const std::string& readerName)
{
    const auto& accessors = GetRegistry().accessors;
    const auto found = accessors.find(readerName);
    // The accessor is called here, so a reader made by GetReader comes into being on its first
    // lookup.
    return found == accessors.end() ? nullptr : found->second();
}

} // namespace Zel::Engine
