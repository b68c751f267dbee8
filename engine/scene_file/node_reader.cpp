#include "engine/scene_file/node_reader.h"

namespace Zel::Engine {

void NodeReader::ApplyOptions(Node& node, const NodeOptions& options)
{
    node.SetName(options.GetText("name").value_or(""));
    node.SetCustomProperty(options.GetCustomProperty());
}

} // namespace Zel::Engine
