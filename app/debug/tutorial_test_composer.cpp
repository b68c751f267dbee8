/*
 * Finds the main scene's tab buttons once, when the installer is made, and gives the same tabs to
 * both overlays, the highlight added first and the block after it.
 */
#include "app/debug/tutorial_test_composer.h"

#include "flow/tutorial/overlays.h"
#include "support/non_lazy.h"

namespace Zel::Composition {

TutorialTestInstaller::TutorialTestInstaller(const std::shared_ptr<NodeRepresentation>& scene)
{
    // The digits are optional: both SectionButton and SectionButton12 match.
    const auto tabs = Kovo::GetAllChildrenByNameRecursive<Engine::Widget>(scene->root, "SectionButton[0-9]*");
    scene->root->AddChild(Engine::create<UI::HighlightLayer>(UI::HighlightLayer::Nodes(tabs.begin(), tabs.end())));

    auto* block = Engine::create<UI::BlockLayer>();
    block->SetActiveWidgets({tabs.begin(), tabs.end()});
    scene->root->AddChild(block);
}

void TutorialTestComposer::Compose(ContainerBuilder& builder)
{
    // The constructor does all the work, so the installer must be made without being asked for.
    RegisterNonLazy<TutorialTestInstaller>(builder);
}

} // namespace Zel::Composition
