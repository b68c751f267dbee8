/*
 * Warns the player when the hero is close to failing. FailAlertGameStage opens on two values of
 * the detector's days left and asks the factory for the dialog. That factory is a decorator: it
 * looks up the day and the parameter in its table, has the inner factory build the dialog, and
 * passes on the matching line. The composer joins the two factories and fills the table.
 */
#include "dialogs/fail/alert_dialog.h"

#include "scene/containers/nested_scene.h"
#include "services/video/video_item_performer.h"

namespace Zel {

namespace {

// WillOpen and the table of lines share these two values, so they cannot disagree on the days of a
// warning.
constexpr int kFirstWarning = Logic::FailDetector::kFirstWarning;
constexpr int kLastWarning = Logic::FailDetector::kLastWarning;

} // namespace

namespace UI {

AlertDialogFactoryDecorator::AlertDialogFactoryDecorator(std::vector<AlertDialogInfo> alerts,
                                                         std::shared_ptr<IAlertDialogFactory> inner)
    : _alerts(std::move(alerts)), _inner(std::move(inner))
{
}

Kovo::Dialog* AlertDialogFactoryDecorator::Create(int daysLeft, Logic::ParameterType type)
{
    // The table is searched before anything is built, so a warning without a line costs no dialog
    // and gives null.
    const AlertDialogInfo* alert = Find(daysLeft, type);
    if (!alert) {
        return nullptr;
    }
    Kovo::Dialog* dialog = _inner->Create(daysLeft, type);
    SetDialogLine(dialog, alert->notification);
    return dialog;
}

// Both fields must match exactly, and the first match wins. The pointer leads into _alerts, so it
// holds only while that vector is unchanged.
const AlertDialogInfo* AlertDialogFactoryDecorator::Find(int daysLeft, Logic::ParameterType type) const
{
    for (const AlertDialogInfo& alert : _alerts) {
        if (alert.type == type && alert.daysLeft == daysLeft) {
            return &alert;
        }
    }
    return nullptr;
}

FailAlertGameStage::FailAlertGameStage(std::shared_ptr<Kovo::DialogManager> dialogManager,
                                       std::shared_ptr<Logic::FailDetector> detector,
                                       std::shared_ptr<IAlertDialogFactory> factory)
    : DialogGameStage(std::move(dialogManager)), _detector(std::move(detector)), _factory(std::move(factory))
{
}

bool FailAlertGameStage::WillOpen()
{
    const int daysLeft = _detector->GetDaysLeft();
    // Tests for equality, so days between the two warnings pass without a dialog.
    return daysLeft == kFirstWarning || daysLeft == kLastWarning;
}

Kovo::Dialog* FailAlertGameStage::Create()
{
    // Reads the detector anew, so its days must not change between WillOpen and here, or the table
    // may have no entry for them.
    return _factory->Create(_detector->GetDaysLeft(), _detector->GetParameter().first);
}

} // namespace UI

namespace Composition {

namespace {

std::vector<UI::AlertDialogInfo> MakeAlerts()
{
    using enum Logic::ParameterType;
    using UI::Character;
    const auto alert = [](Logic::ParameterType type, int daysLeft, Character speaker, const char* text) {
        return UI::AlertDialogInfo{type, daysLeft, {speaker, text, {}}};
    };
    // One line for each of Love, Authority and School on both days. The texts name the time left
    // themselves, three days and then tomorrow, so a change to the warning constants calls for new
    // texts.
    return {
        alert(Love, kFirstWarning, Character::Gox,
              "Мирлана приехала к нам, долго плакала. Говорит, что вы не любите ее и дает вам три дня... Похоже, в "
              "этот раз все серьезно."),
        alert(Authority, kFirstWarning, Character::Krul,
              "Зерк, братан - ты совсем обмяк с этими детьми. Тебе местные авторитеты три дня дают, чтобы подняться - "
              "иначе кранты."),
        alert(School, kFirstWarning, Character::Orvena,
              "Все, ты доигрался. Через три дня приедет комиссия и сама увидит, какой из тебя педагог."),
        alert(Love, kLastWarning, Character::Mirla,
              "Велот, ты стал совсем чужим... Это твой последний шанс - завтра я навсегда уйду из твоей жизни."),
        alert(Authority, kLastWarning, Character::Krul,
              "Зерк, шевели мозгами - за тобой уже идут! Если ничего не сделаешь, завтра тебя зароют!"),
        alert(School, kLastWarning, Character::Orvena,
              "Комиссия уже приехала. Завтра открытый урок, а потом - увольнение с позором."),
    };
}

// Builds the warning, still without its line, in a container of its own.
class AlertDialogFactory final : public UI::IAlertDialogFactory {
public:
    explicit AlertDialogFactory(std::weak_ptr<Container> container) : _container(std::move(container)) {}

    // Day and parameter are ignored: the scene is the same for each warning, and the decorator
    // adds what differs.
    Kovo::Dialog* Create(int, Logic::ParameterType) override
    {
        return BuildDialog(_container, "FailDialog/AlertDialog.csb", [](ContainerBuilder& builder) {
            CharacterNodeFactoryComposer::Compose(builder);
            VideoComposer::ComposeForDialog(builder);
        });
    }

private:
    std::weak_ptr<Container> _container;
};

} // namespace

void AlertDialogComposer::Compose(ContainerBuilder& builder)
{
    // Registered under its own type, which leaves the interface to the decorator and lets that
    // resolve this factory by class without asking for itself.
    builder.registerType<AlertDialogFactory>().singleInstance();
    builder
        .registerInstanceFactory([](Container& context) {
            return std::make_shared<UI::AlertDialogFactoryDecorator>(MakeAlerts(),
                                                                     context.resolve<AlertDialogFactory>());
        })
        .as<UI::IAlertDialogFactory>()
        .singleInstance();
}

} // namespace Composition

} // namespace Zel
