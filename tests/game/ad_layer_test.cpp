/*
 * Checks banners, interstitials and rewarded videos against a scripted bridge that stands in for
 * the ad network. A test asks for an ad, then plays the network by calling the listener that the
 * dispatcher registered with the bridge, and lets time pass on the stage. What was asked of the
 * network is read from the bridge; what came of it is read from handlers, performers and callbacks
 * that write things down. One dispatcher serves all ads of a test, so reports reach every object
 * listening through it, and the tests pin down which of them may act.
 */
#include "services/ads/banner.h"
#include "services/ads/interstitial.h"
#include "services/video/video_item_performer.h"
#include "tests/game/scripted_ad_bridge.h"
#include "tests/stage/stage.h"

#include <gmock/gmock.h>

namespace Zel::Testing {
namespace {

using namespace testing;
using UI::AdListener;
using enum UI::AdStyle;

// Writes down what an interstitial tells its handlers.
struct InterstitialLog final : UI::IInterstitialHandler {
    void WillShow() override { text += "will "; }
    void OnShow() override { text += "show "; }
    void OnHide() override { text += "hide "; }

    std::string text;
};

// Writes down the rewards that it grants.
struct LoggingPerformer final : UI::BaseVideoItemPerformer {
    using BaseVideoItemPerformer::BaseVideoItemPerformer;
    // Accepts every name, so what is left out of the list was held back before it came here.
    bool Activate(const std::string& itemName) override
    {
        granted.push_back(itemName);
        return true;
    }

    std::vector<std::string> granted;
};

// Counts the ends of videos that it hears of, though it never asks for one.
struct Bystander final : UI::IVideoHandler {
    void OnFinished() override { ++finishes; }

    int finishes = 0;
};

// Gives an empty node for any scene.
struct BlankNodeFactory final : Kovo::NodeFactory {
    Engine::Node* Load(const std::string&) const override { return Engine::create<Engine::Node>(); }
};

class AdLayer : public Test {
protected:
    // Needs a living dispatcher: once the last one is gone the bridge has no listener, and this
    // would dereference null.
    AdListener& Network() const { return *_bridge->GetListener(); }
    // The overlay is the only thing put into the host, except in the banner test, which fills the
    // host itself and does not ask this.
    bool IsOverlayShown() const { return !_host->GetChildren().empty(); }

    Stage _stage;
    Engine::RefPtr<Engine::Node> _host = Engine::create<Engine::Node>();
    std::shared_ptr<ScriptedAdBridge> _bridge = std::make_shared<ScriptedAdBridge>();
    std::shared_ptr<UI::AppodealDispatcher> _dispatcher = std::make_shared<UI::AppodealDispatcher>(_bridge);
    std::shared_ptr<Kovo::Scheduler> _scheduler = std::make_shared<Kovo::Scheduler>();
    std::shared_ptr<UI::LoadLayerManager> _loadLayer = std::make_shared<UI::LoadLayerManager>(
        _host, std::make_shared<UI::LoadLayerFactory>("", std::make_shared<BlankNodeFactory>()));
};

TEST(BannerHeight, FollowsTheScreenInThreeSteps)
{
    const struct {
        float frameHeight, dotsPerInch, points;
    } cases[] = {{800, 320, 82}, {800, 321, 83}, {802, 320, 128}, {1440, 320, 72}, {1442, 320, 128}};
    // The results agree with banners of 32, 50 and 90 density-independent pixels, for screens up
    // to 400, up to 720 and above. At 320 dots per inch one such pixel is two real ones: 800 is
    // 400 of them, so the banner has 64 pixels, and 64 * 1024 / 800 = 81.92 is rounded up to 82.
    // With 802 the banner has 100 pixels, which gives 127.7 and so 128.
    for (const auto& [frameHeight, dotsPerInch, points] : cases) {
        EXPECT_EQ(UI::GetBannerHeight(1024, frameHeight, dotsPerInch), points) << frameHeight << ' ' << dotsPerInch;
    }
}

TEST_F(AdLayer, ADispatcherThatWasReplacedLeavesTheNewListenerAlone)
{
    auto next = std::make_unique<UI::AppodealDispatcher>(_bridge);
    // The new dispatcher has already taken the old one's place with the bridge. The old one may
    // take away only its own registration as it goes, or the reports would reach nobody.
    _dispatcher.reset();
    EXPECT_EQ(_bridge->GetListener(), next.get());
    next.reset();
    EXPECT_EQ(_bridge->GetListener(), nullptr);
}

TEST_F(AdLayer, HidingTheBannerGivesItsRoomBack)
{
    auto* root = Engine::create<Engine::Node>();
    auto* notchBar = Engine::create<Engine::Node>();
    notchBar->SetName("iPhoneXTopBar");
    _host->AddChild(root);
    _host->AddChild(notchBar);
    const auto banner = std::make_shared<UI::AppodealBanner>(_dispatcher);
    const UI::AdsSceneResizer resizer(root, banner);
    // Gets only the root and the banner, so it has to reach the bar through the tree, where the
    // bar is the root's sibling.
    const UI::AdsIPhoneXTopBarResizer barResizer(root, banner);
    const float fullHeight = root->GetSize().height;

    banner->Show();
    // Asking twice must neither send a second request nor take the room twice.
    banner->Show();
    Network().onBannerPresent();
    EXPECT_EQ(_bridge->CountRequests(Banner), 1);
    EXPECT_EQ(root->GetSize().height, fullHeight - 90);
    // The bar is 16 high by itself and grows by the 90 of the banner.
    EXPECT_EQ(notchBar->GetSize().height, 106);

    banner->Hide();
    banner->Hide();
    EXPECT_EQ(_bridge->bannerHides, 1);
    EXPECT_EQ(root->GetSize().height, fullHeight);
    EXPECT_EQ(notchBar->GetSize().height, 16);
    // A banner made afterwards on the same dispatcher must not believe that one is on screen.
    EXPECT_FALSE(UI::AppodealBanner(_dispatcher).IsVisible());
}

TEST_F(AdLayer, AnInterstitialAlwaysEndsWithTheOverlayGoneAndTheNextOnePossible)
{
    using Notices = std::vector<void (AdListener::*)()>;
    const struct {
        Notices reports;
        const char* heard;
    } cases[] = {
        {{&AdListener::onInterstitialWillPresent, &AdListener::onInterstitialDidDismiss}, "will show hide "},
        {{&AdListener::onSkippableVideoDidPresent, &AdListener::onSkippableVideoWillDismiss}, "will show hide "},
        {{&AdListener::onNonSkippableVideoDidPresent, &AdListener::onNonSkippableVideoWillDismiss}, "will show hide "},
        {{}, "will show hide "},
        {{&AdListener::onInterstitialDidDismiss}, "will hide show hide "},
    };
    // One chain serves all cases, so each must leave it ready for the next Show. Notices pass from
    // the innermost part through the timeout, which makes up for a silent network after 3 seconds,
    // to the overlay and on to the log.
    UI::InterstitialLoadDecorator chain(_loadLayer,
                                        std::make_shared<UI::InterstitialTimeoutDecorator>(
                                            _scheduler, std::make_shared<UI::AppodealInterstitial>(_dispatcher), 3));
    InterstitialLog log;
    chain.AddHandler(&log);
    for (const auto& [reports, heard] : cases) {
        chain.Show();
        EXPECT_TRUE(IsOverlayShown());
        for (const auto report : reports) {
            (Network().*report)();
        }
        // Longer than the timeout. A timer that was not stopped when the ad came would add another
        // "show hide" here, while for a silent network, or an ad dismissed before it came, those
        // words come from the timer.
        _stage.Wait(4);
        // Empties the log for the next case as it compares.
        EXPECT_EQ(std::exchange(log.text, {}), heard);
        EXPECT_FALSE(IsOverlayShown());
    }
}

TEST_F(AdLayer, ReportsOfAnAdThatNobodyAskedForStopNoOtherTimer)
{
    int ticks = 0;
    // Belongs to nobody in the chain. A report that makes the chain stop its timer when it has
    // none running must not hit this one.
    _scheduler->Once(1, [&](float) { ++ticks; });
    UI::InterstitialTimeoutDecorator chain(_scheduler, std::make_shared<UI::AppodealInterstitial>(_dispatcher), 3);
    InterstitialLog log;
    chain.AddHandler(&log);

    Network().onSkippableVideoDidPresent();
    Network().onNonSkippableVideoWillDismiss();
    EXPECT_EQ(log.text, "");
    Network().onInterstitialWillPresent();
    // An interstitial was just reported on screen, so this must send no request, announce nothing
    // and start no timeout, whose "show hide" would turn up in the log after 3 seconds.
    chain.Show();
    _stage.Wait(4);
    EXPECT_EQ(log.text, "show ");
    EXPECT_THAT(_bridge->requests, IsEmpty()) << "one is on screen";
    EXPECT_EQ(ticks, 1);
}

TEST_F(AdLayer, ComingBackToTheForegroundCanAskForAnInterstitial)
{
    const auto notifications = std::make_shared<Kovo::AppNotificationManager>();
    const UI::InterstitialAppEnterController controller(notifications,
                                                        std::make_shared<UI::AppodealInterstitial>(_dispatcher));
    // A static call that still reaches the manager made above, and through it the controller,
    // which must be alive at this moment.
    Kovo::AppNotificationManager::PostAppEnter();
    EXPECT_THAT(_bridge->requests, ElementsAre(Interstitial));
}

TEST_F(AdLayer, OneVideoGrantsOnlyTheRequestThatStartedItAndOnlyOnce)
{
    const auto video = std::make_shared<UI::AppodealVideo>(_dispatcher);
    LoggingPerformer first(video, _scheduler);
    LoggingPerformer second(video, _scheduler);
    std::vector<bool> answers;
    const auto note = [&](bool rewarded) { answers.push_back(rewarded); };

    // An empty name starts nothing and gets no answer, and it must not block the request after it.
    first.Perform("", note);
    first.Perform("Revive", note);
    // A video is under way, so these two are dropped without a call to their callbacks.
    first.Perform("Restore", note);
    second.Perform("Bonus", note);
    Network().onRewardVideoDidFinish(1, "");
    // The repeated report must not grant the reward again.
    Network().onRewardVideoDidFinish(1, "");
    EXPECT_THAT(answers, IsEmpty());
    // The answer comes only when the video closes. The report after it finds no request left to
    // pay.
    Network().onRewardVideoWillDismiss();
    Network().onRewardVideoDidFinish(1, "");

    EXPECT_THAT(first.granted, ElementsAre("Revive"));
    EXPECT_THAT(second.granted, IsEmpty());
    EXPECT_THAT(answers, ElementsAre(true));
}

// The end of a video may be reported after its dismissal, but not after the next video was asked for.
TEST_F(AdLayer, AVideoClosedWithoutItsEndWaitsAMomentForTheReport)
{
    const auto video = std::make_shared<UI::AppodealVideo>(_dispatcher);
    LoggingPerformer performer(video, _scheduler);
    std::vector<bool> answers;
    const auto note = [&](bool rewarded) { answers.push_back(rewarded); };

    performer.Perform("Revive", note);
    Network().onRewardVideoWillDismiss();
    // Just short of the limit the request must still be open, so the report that follows pays it
    // at once.
    _stage.Wait(UI::BaseVideoItemPerformer::kSecondsForALateEnd - 0.1f);
    EXPECT_THAT(answers, IsEmpty());
    Network().onRewardVideoDidFinish(1, "");
    EXPECT_THAT(answers, ElementsAre(true));

    performer.Perform("Restore", note);
    Network().onRewardVideoWillDismiss();
    // Past the limit the request has been answered with false, and the report that follows comes
    // too late to change that.
    _stage.Wait(UI::BaseVideoItemPerformer::kSecondsForALateEnd + 0.1f);
    Network().onRewardVideoDidFinish(1, "");
    EXPECT_THAT(answers, ElementsAre(true, false));

    performer.Perform("Bonus", note);
    Network().onRewardVideoWillDismiss();
    // Asking again ends the wait of the first "Bonus", which is told false at once. The next
    // report then belongs to the second one and is paid once.
    performer.Perform("Bonus", note);
    EXPECT_THAT(answers, ElementsAre(true, false, false));
    Network().onRewardVideoDidFinish(1, "");
    Network().onRewardVideoWillDismiss();

    EXPECT_THAT(performer.granted, ElementsAre("Revive", "Bonus"));
    EXPECT_THAT(answers, ElementsAre(true, false, false, true));
}

// The network does not say which video a report of an end is for. It is for the last request that the network took,
// so an earlier one that still waits for its report waits no longer.
TEST_F(AdLayer, AnEndReportPaysOnlyTheLastRequestThatTheNetworkTook)
{
    const auto video = std::make_shared<UI::AppodealVideo>(_dispatcher);
    LoggingPerformer first(video, _scheduler);
    LoggingPerformer second(video, _scheduler);
    Bystander bystander;
    // Listens to the same video without asking for it, so it must not be told of the end.
    const UI::VideoRegistration listening(video, &bystander);
    std::vector<std::string> answers;
    const auto note = [&](const char* item) {
        return
            [&answers, item](bool rewarded) { answers.push_back(item + std::string(rewarded ? " paid" : " unpaid")); };
    };

    first.Perform("Revive", note("Revive"));
    Network().onRewardVideoWillDismiss();
    _bridge->accepts = false;
    // The network refuses this one, so it may neither end the wait of "Revive" nor settle with an
    // answer of its own.
    second.Perform("Restore", note("Restore"));
    EXPECT_THAT(answers, IsEmpty()) << "a refused request takes nothing";

    _bridge->accepts = true;
    second.Perform("Restore", note("Restore"));
    EXPECT_THAT(answers, ElementsAre("Revive unpaid"));
    Network().onRewardVideoDidFinish(1, "");
    Network().onRewardVideoWillDismiss();
    // Outlasts the time for late reports, to show that no further answer trickles in.
    _stage.Wait(UI::BaseVideoItemPerformer::kSecondsForALateEnd + 0.1f);

    EXPECT_THAT(first.granted, IsEmpty());
    EXPECT_THAT(second.granted, ElementsAre("Restore"));
    EXPECT_THAT(answers, ElementsAre("Revive unpaid", "Restore paid"));
    EXPECT_EQ(bystander.finishes, 0);
}

// A request that the network refuses, or cannot serve for want of a loaded video, takes no report from the video
// that still waits for one, whether it comes from the performer of that video or from another.
TEST_F(AdLayer, ARefusedRequestLeavesTheLateEndToTheVideoThatWaitsForIt)
{
    const struct {
        bool isAskedByTheSamePerformer;
        bool isReady;
    } cases[] = {{true, false}, {true, true}, {false, false}, {false, true}};
    for (const auto& [isAskedByTheSamePerformer, isReady] : cases) {
        SCOPED_TRACE(isAskedByTheSamePerformer);
        SCOPED_TRACE(isReady);
        const auto video = std::make_shared<UI::AppodealVideo>(_dispatcher);
        LoggingPerformer first(video, _scheduler);
        LoggingPerformer other(video, _scheduler);
        // With the same performer the new request meets its own waiting one; with the other it
        // meets that of another object.
        LoggingPerformer& asker = isAskedByTheSamePerformer ? first : other;
        std::vector<std::string> answers;
        const auto note = [&](const char* item) {
            return [&answers, item](bool rewarded) {
                answers.push_back(item + std::string(rewarded ? " paid" : " unpaid"));
            };
        };

        first.Perform("Revive", note("Revive"));
        Network().onRewardVideoWillDismiss();
        // Stays within the time for late reports, so "Revive" is still waiting when the next
        // request comes.
        _stage.Wait(0.5);
        _bridge->isReady = isReady;
        // Not accepted in any of the four cases. They differ in whether a video counts as loaded,
        // which decides if the request gets as far as the network.
        _bridge->accepts = false;
        asker.Perform("Restore", note("Restore"));
        EXPECT_THAT(answers, IsEmpty());
        Network().onRewardVideoDidFinish(1, "");
        EXPECT_THAT(answers, ElementsAre("Revive paid"));

        // The bridge is shared by all cases, so both flags are set back. The performer that was
        // refused must now be able to ask with success.
        _bridge->isReady = _bridge->accepts = true;
        asker.Perform("Bonus", note("Bonus"));
        Network().onRewardVideoDidFinish(1, "");
        Network().onRewardVideoWillDismiss();
        EXPECT_THAT(answers, ElementsAre("Revive paid", "Bonus paid"));
    }
}

// The callback of a request that gives way may well close the dialog that owns the performer.
TEST_F(AdLayer, ARequestThatGivesWayToTheNextMayEndItsPerformer)
{
    const auto video = std::make_shared<UI::AppodealVideo>(_dispatcher);
    auto performer = std::make_unique<LoggingPerformer>(video, _scheduler);
    std::vector<std::string> answers;
    performer->Perform("Revive", [&](bool rewarded) {
        answers.push_back(rewarded ? "Revive paid" : "Revive unpaid");
        // Destroys the performer while its own Perform is still running further up the stack, so
        // after calling back Perform may not touch its members.
        performer.reset();
    });
    Network().onRewardVideoWillDismiss();
    _stage.Wait(0.5);

    performer->Perform("Restore", [&](bool) { answers.push_back("Restore settled"); });
    EXPECT_THAT(answers, ElementsAre("Revive unpaid"));
    // The performer ended itself in the callback, and the "Restore" request went with it: the
    // reports that follow must settle nothing.
    EXPECT_EQ(performer, nullptr);
    Network().onRewardVideoDidFinish(1, "");
    Network().onRewardVideoWillDismiss();
    EXPECT_THAT(answers, ElementsAre("Revive unpaid"));
}

TEST_F(AdLayer, TheOverlayCanCoverAVideoUntilItCloses)
{
    UI::VideoLoadDecorator video(_loadLayer, std::make_shared<UI::AppodealVideo>(_dispatcher));
    _bridge->accepts = false;
    video.Show(nullptr);
    // After a refusal there will be no dismissal to take the overlay away, so it must not stay.
    EXPECT_FALSE(IsOverlayShown());

    _bridge->accepts = true;
    video.Show(nullptr);
    EXPECT_TRUE(IsOverlayShown());
    Network().onRewardVideoWillDismiss();
    EXPECT_FALSE(IsOverlayShown());
}

} // namespace
} // namespace Zel::Testing
