/*
 * Writes the lessons as lists of steps, in the order they are played. The C++ type of a step picks
 * the overload of the factory's Create: Lines for speech, Tap for a control to point at, Open for
 * a move to a section, and a plain string for an item to activate. MakeTutorialSequences then
 * joins each list with its name and its starting condition.
 */
#include "flow/tutorial/tutorial_content.h"

#include "screens/sections/main_sections.h"

namespace Zel::UI {

namespace {

using Stages = TutorialSequence::Stages;
using Lines = MessageDialogSteps;
using Tap = SectionsItemsPath;
using Open = NavigatorPath;

constexpr auto kGreetingSound = "good.mp3";
// A share, not a number of points: 0.25 is one quarter.
constexpr double kLowStatShare = 0.25;

// Each is the first of its list.
constexpr auto kFirstScam = "crime1";
// Tap::Item(0) points at an entry by position, while the turn is made by this name. If the list is
// reordered, both must change together, or the player taps one item and gets another.
constexpr auto kFirstFriend = "friend1";
constexpr auto kFirstBusiness = "business1";

// Indexes within a section, used by a Tap and by the Open that follows it, so the control shown
// and the page opened agree.
constexpr int kScamsTab = 1;
constexpr int kBusinessTab = 2;
constexpr int kFriendsButton = 1;

// The fold over the comma runs from left to right, so the stages keep the order of the arguments.
template <class... Steps>
Stages MakeStages(ITutorialStageFactory& factory, const Steps&... steps)
{
    Stages stages;
    (stages.push_back(factory.Create(steps)), ...);
    return stages;
}

// clang-format off
Stages TeachEarning(ITutorialStageFactory& factory)
{
    // Each Tap is followed by the step that carries it out. The dialog's BlockLayer keeps the
    // touch from the control itself, so without the Open the section would not change, and without
    // the item's name no turn would be made.
    return MakeStages(factory,
        Lines{{"Давай, Зерк! Сбывай свои мечты - добейся любви, уважения и преодолей все трудности!", kGreetingSound},
              {"Ты себя уважаешь - все тебя уважают! Заходи в раздел ЗАРАБОТКА и получай ПОНТЫ %P!"}},
        Tap::Section(MainSection::kEarnings), Open{.section = MainSection::kEarnings},
        Tap::SubSection(kScamsTab), Open{.subSection = kScamsTab},
        Tap::Item(0), kFirstScam);
}

Stages TeachFriends(ITutorialStageFactory& factory)
{
    // The profile is opened without asking for a tap; the first tap of this lesson is on the
    // friends button inside it.
    return MakeStages(factory,
        Lines{{"Пора заводить связи! Кидай понты, производи впечатление и заручись помощью новых друзей! Начни с меня.",
               kGreetingSound}},
        Open{.section = MainSection::kProfile},
        Tap::SubSection(kFriendsButton), Open{.subSection = kFriendsButton},
        Tap::Item(0), kFirstFriend,
        Lines{{"Вот это четкая тема! Ну что, будем знакомы, хе хе!"},
              {"Теперь тебе доступно больше действий, а чем больше связей ты заведешь - тем больше будет возможностей!"}});
}

Stages TeachBusiness(ITutorialStageFactory& factory)
{
    return MakeStages(factory,
        Lines{{"Займись своим бизнесом, Зерк! Я объясню, что по чем.", kGreetingSound},
              {"Вложись в бизнес и получай стабильный доход! Рядом с доходом указано, как часто ты будешь его получать"}},
        Tap::Section(MainSection::kEarnings), Open{.section = MainSection::kEarnings},
        Tap::SubSection(kBusinessTab), Open{.subSection = kBusinessTab},
        Tap::Item(0), kFirstBusiness,
        Lines{{"Теперь понты будут копиться сами по себе! Только не забывай вовремя оплачивать бизнес."}});
}

Stages TeachStats(ITutorialStageFactory& factory)
{
    // Paths of node names, searched from the scene's root when the dialog is built. A renamed node
    // must be renamed here too.
    const std::vector<MessageDialogStep::Path> bars{
        {"TopBar", "ParameterBar1"}, {"TopBar", "ParameterBar2"}, {"TopBar", "ParameterBar3"}};
    const std::vector<MessageDialogStep::Path> tabs{
        {"BottomBar", "SectionButton2"}, {"BottomBar", "SectionButton3"}, {"BottomBar", "SectionButton4"}};
    // The first two lines light up the bars, and the last moves the light to the buttons of the
    // sections.
    return MakeStages(factory,
        Lines{{"Смотри за своими показателями - любовью %L, авторитетом %A и репутацией учителя %S!", kGreetingSound, bars},
              {"Если любой из показателей долго будет на нуле - все твои дела пойдут прахом и придется начать с начала!",
               "", bars},
              {"Восстанавливай показатели в соответствующих разделах и не теряйся.", "", tabs}});
}
// clang-format on

} // namespace

std::vector<TutorialSequence> MakeTutorialSequences(ITutorialStageFactory& stages,
                                                    const Logic::TutorialConditionsFactory& conditions)
{
    std::vector<TutorialSequence> sequences;
    sequences.emplace_back("Start", TeachEarning(stages), nullptr);
    // The condition uses the same constant as the lesson's turn, so the lesson is tied to the very
    // item that it activates.
    sequences.emplace_back("Friend", TeachFriends(stages), conditions.CreateItemAvailable(kFirstFriend));
    sequences.emplace_back("Business", TeachBusiness(stages), conditions.CreateItemAvailable(kFirstBusiness));
    sequences.emplace_back("Stats", TeachStats(stages), conditions.CreateLowStats(kLowStatShare));
    return sequences;
}

} // namespace Zel::UI
