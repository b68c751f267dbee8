#pragma once

#include "scene/containers/node_context.h"

namespace Zel::Composition {

// Shows one dialog on an empty scene, over a hand-made model, for trying it out. The game itself creates none.
class TestContext : public INodeContext, public std::enable_shared_from_this<TestContext> {
public:
    Engine::Node* Create(Engine::Rect rect) final;

protected:
    // `compose` registers the dialog and its model.
    explicit TestContext(void (*compose)(ContainerBuilder&));

    Container& GetContainer() const { return *_container; }
    void AddCentered(const std::string& scene) const;

private:
    virtual void FillLayer() = 0;

    std::shared_ptr<Container> _container;
    Engine::WeakRef<Engine::Node> _layer;
};

// The exchange's button.
class TestCurrecnyConvertorContext final : public TestContext {
public:
    TestCurrecnyConvertorContext();

private:
    void FillLayer() override { AddCentered("ConvertMoneyDialog/Button.csb"); }
};

// The daily-bonus dialog, with the second day waiting.
class TestDailyBonusContext final : public TestContext {
public:
    TestDailyBonusContext();

private:
    void FillLayer() override;
};

// The safe's button.
class TestSafeContext final : public TestContext {
public:
    TestSafeContext();

private:
    void FillLayer() override { AddCentered("SafeDialog/Button.csb"); }
};

} // namespace Zel::Composition
