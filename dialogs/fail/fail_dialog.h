#pragma once

#include "flow/stages/game_stage.h"
#include "model/losing/fail_detector.h"
#include "scene/dialog/dialog.h"
#include "services/analytics/analytics.h"

#include <memory>
#include <string>

namespace Zel {
class ContainerBuilder;
}

namespace Zel::UI {

// What the fail dialog asks of the game.
class IFailDialogDelegate {
public:
    virtual ~IFailDialogDelegate() = default;
    virtual std::string GetMessage() const = 0;
    // Gives the lost game up and starts a new one.
    virtual void Restart() = 0;
};

// Reports a restart before it happens.
class FailDialogDelegateAnalyticsDecorator final : public IFailDialogDelegate {
public:
    FailDialogDelegateAnalyticsDecorator(std::shared_ptr<IFailDialogDelegate> inner,
                                         std::shared_ptr<IAnalytics> analytics);

    std::string GetMessage() const override { return _inner->GetMessage(); }
    void Restart() override;

private:
    std::shared_ptr<IFailDialogDelegate> _inner;
    std::shared_ptr<IAnalytics> _analytics;
};

// Tells how the game was lost and offers to start again.
class FailDialog final : public Kovo::Dialog {
public:
    explicit FailDialog(std::shared_ptr<IFailDialogDelegate> delegate) : _delegate(std::move(delegate)) {}

    void OnLoad() override;
    ClickCallback onLocateClickCallback(const std::string& name) override;

private:
    void Restart();

    std::shared_ptr<IFailDialogDelegate> _delegate;
};

// Makes the fail dialog for the stat that lost the game.
class IFailDialogFactory {
public:
    virtual ~IFailDialogFactory() = default;
    virtual Kovo::Dialog* Create(Logic::ParameterType type) = 0;
};

// Holds a lost game at the fail dialog.
class FailGameStage final : public DialogGameStage {
public:
    FailGameStage(std::shared_ptr<Kovo::DialogManager> dialogManager, std::shared_ptr<Logic::FailDetector> detector,
                  std::shared_ptr<IFailDialogFactory> factory);

    bool WillOpen() override { return _detector->IsFailed(); }

private:
    Kovo::Dialog* Create() override { return _factory->Create(_detector->GetParameter().first); }

    std::shared_ptr<Logic::FailDetector> _detector;
    std::shared_ptr<IFailDialogFactory> _factory;
};

} // namespace Zel::UI

namespace Zel::Composition {

// Registers the factory of the fail dialog.
struct FailDialogComposer {
    static void Compose(ContainerBuilder& builder);
};

} // namespace Zel::Composition
