/*
 * Plays the whole game from prepared saves and checks what its ads do to the screen, the turns and
 * the saved values. One group uses the game's own banner, cards and clips; the other installs a
 * scripted bridge before the game starts and reports by hand what a network would. A test usually
 * launches from a save just before the interesting turn, plays an item, taps nodes by their path,
 * waits, and reads the save. The rules for late video reports are those of the video performer,
 * seen here through dialogs that open, close and outlast each other.
 */
#include "engine/platform/files.h"
#include "services/ads/house_ads.h"
#include "services/video/video_item_performer.h"
#include "tests/common/resource_folders.h"
#include "tests/game/game_test.h"
#include "tests/game/scripted_ad_bridge.h"

#include <algorithm>
#include <set>

namespace Zel::Testing {
namespace {

using namespace testing;
using enum UI::AdStyle;

// More than one dialog has a node of this path; where two may be open, the tests put the dialog's
// name in front.
constexpr auto kVideoButton = "VideoButton/Button";
constexpr auto kOffer = "VideoOffer";
// The offer follows the turn that is made when the counter stands here.
constexpr int kTurnBeforeOffer = 63;

// The game with three plain items: "work1" empties love, "love1" fills it, and "school1" raises a costly question.
class Ads : public GameTest {
protected:
    Ads()
    {
        SetRows("items.csv", "work1;-100%L;;;;1;;\nlove1;+100%L;;;;1;;\nschool1;+1%S;trial;100;;1;;");
        SetRows("superevents.csv", "trial;1;trial_loss;trial_loss;");
        SetRows("supereventsInfo.csv", "trial;GOX;Что выберете?;Штраф;Штраф");
        // Both answers of the question lead to this event, so it does not matter which one is
        // tapped. It takes 40 from authority, which the video after it gives back.
        SetRows("events.csv", "trial_loss;-40%R;1;;yes");
        SetRows("eventsInfo.csv", "trial_loss;;Вот штраф.;bad");
    }

    SavedState AtTurn(int turn) const
    {
        SavedState save = QuietGame();
        save.turn = turn;
        return save;
    }

    // Love stands at 0 with a run of 7 turns there, with which the game opens on its lost screen,
    // where both a restart and a video are offered.
    SavedState LostGame() const
    {
        SavedState lost = QuietGame();
        lost.player.love.value = 0;
        lost.zeroRuns.front().second = 7;
        return lost;
    }

    void LoseAndRestart()
    {
        Play(LostGame());
        TapClick("Restart");
        _game->Wait(1);
    }

    // Lasts until whatever follows the turn has opened.
    void MakeTurn(const std::string& item = "love1")
    {
        PlayItem(item);
        _game->Wait(1.1);
    }

    // Measured downwards from the top edge: 0 with no banner, its height with one.
    float GetSceneTop() const { return _game->Get("Scene").rect.origin.y; }
};

TEST_F(Ads, TheBannerTakesNinetyPointsOfAnyScreenAndTheSceneMakesRoom)
{
    for (const Engine::PixelSize size : {Engine::PixelSize{768, 1024}, {768, 1664}, {540, 960}, {701, 1247}}) {
        SCOPED_TRACE(size.height);
        // Has to be set before Play, which launches the game anew in each round.
        _options.size = size;
        Play(QuietGame());
        const Engine::Rect banner = _game->Get("Banner").rect;
        // Scales with the width alone, whatever the height: a screen 540 wide gives 90 * 540 / 768
        // = 63.3.
        const float height = 90.f * static_cast<float>(size.width) / 768;
        EXPECT_NEAR(banner.origin.y, 0, 0.1);
        EXPECT_NEAR(banner.size.height, height, 0.1);
        EXPECT_NEAR(GetSceneTop(), height, 0.1);
    }
}

TEST_F(Ads, TheBannerStaysThroughARestartButNotThroughARelaunch)
{
    LoseAndRestart();
    EXPECT_NEAR(GetSceneTop(), 90, 0.1);
    // The restart must not put a second banner beside the one that stayed.
    EXPECT_THAT(_game->Tree(), Contains(Field(&Drive::NodeInfo::path, EndsWith("/Banner"))).Times(1));

    Launch();
    // After a launch the banner must stay away until the game itself is entered, as Play does
    // below.
    _game->Wait(6);
    EXPECT_FALSE(Shows("Banner"));
    Play();
    EXPECT_TRUE(Shows("Banner"));
}

TEST_F(Ads, TheTipsComeRoundAndOneSendsThePlayerToTheExchange)
{
    Play(QuietGame());
    // Shifts the readings a second into each tip, away from the moment of change.
    _game->Wait(1);
    std::set<std::string> tips;
    // Ends at the first text that was seen before. The count below then shows that no tip was left
    // out before the round began again, and that no two read the same.
    while (tips.insert(TextOf("Banner/TipLabel")).second) {
        _game->Wait(UI::HouseAds::kSecondsPerTip);
    }
    EXPECT_EQ(tips.size(), _game->Get("Banner/Tips").node->GetChildren().size());
    EXPECT_THAT(tips, Contains(AllOf(HasSubstr("доллары"), HasSubstr("«Обмен»"))));
}

TEST_F(Ads, EveryFiftiethTurnEndsInACardThatWaitsToBeClosed)
{
    for (const int turn : {50, 100}) {
        // For 50 the counter goes from 48 to 49 without a card, to 50 with one, and to 51 without.
        Play(AtTurn(turn - 2));
        MakeTurn();
        EXPECT_FALSE(Shows("AdCard"));
        MakeTurn();
        // The card must not close by itself, and it must keep touches from the items below it.
        _game->Wait(10);
        EXPECT_FALSE(Shows("LoadLayer"));
        EXPECT_FALSE(_game->Get("love1/Button").takesTouch);

        TapWhenReady("AdCard/CloseButton");
        MakeTurn();
        EXPECT_FALSE(Shows("AdCard"));
        EXPECT_EQ(ReadSave().turn, turn + 1);
    }
}

TEST_F(Ads, AFullScreenAdLeavesNoneOfItsPicturesBehind)
{
    const auto isDrawn = [this](const Engine::Texture* picture) {
        return std::ranges::any_of(_game->Draw().GetBatches(),
                                   [&](const auto& batch) { return batch.texture == picture; });
    };
    Play(AtTurn(48));
    MakeTurn();
    MakeTurn();
    ASSERT_TRUE(_game->WaitUntil([this] { return Shows("AdCard/CloseButton"); }, 10));
    // Only a weak reference, so the test does not keep the picture alive. The check that it is
    // drawn also proves that this is the very texture on the card and not a second copy.
    const Engine::WeakRef<Engine::Texture> card = Engine::Texture::Load("Ads/card.png");
    ASSERT_TRUE(isDrawn(card));

    TapWhenReady("AdCard/CloseButton");
    _game->Wait(1.5);
    EXPECT_FALSE(Shows("AdCard"));
    // Empty as soon as nobody holds the texture any more.
    EXPECT_FALSE(card);
}

TEST_F(Ads, DecliningTheOfferEndsIt)
{
    Play(AtTurn(kTurnBeforeOffer));
    MakeTurn();
    EXPECT_THAT(TextOf("Bubble/Label"), HasSubstr("четкую тему"));
    TapWhenReady("CancelButton");
    _game->Wait(1.5);
    MakeTurn();
    EXPECT_FALSE(Shows(kOffer));
    EXPECT_EQ(ReadSave().turn, kTurnBeforeOffer + 2);
    EXPECT_EQ(ReadSave().player.pont, 0);
}

// A new game, at launch or after a lost one.
class VideoRewards : public Ads, public WithParamInterface<bool> {
protected:
    // Plays the item until that node shows, getting past the warnings and the cards on the way.
    void PlayUntil(const std::string& item, std::string_view names)
    {
        for (int turn = 0; turn < 70; ++turn) {
            MakeTurn(item);
            // Looked for before the closing below, since the wanted node may sit in a dialog that
            // has a close button too.
            if (Shows(names)) {
                return;
            }
            if (Shows("CloseButton")) {
                TapWhenReady("CloseButton");
                _game->Wait(1.5);
            }
        }
        // Ends a test that would otherwise go on tapping at nodes that are not there.
        throw std::runtime_error("never came to " + std::string(names));
    }

    // Watches the offered video twice. The first is closed 0.1 seconds before its end and must
    // leave the value at before with the button still there; the second runs out, closes by
    // itself, and must bring the value to after.
    void ExpectReward(const std::function<double(const SavedState&)>& measure, double before, double after)
    {
        TapWhenReady(kVideoButton);
        _game->Wait(UI::HouseAds::kClipSeconds - 0.1);
        // The clip silences the music, and closing it early has to bring the music back.
        EXPECT_FALSE(_audio.isMusicPlaying);
        _game->Tap("AdClip/CloseButton");
        _game->Wait(1);
        EXPECT_TRUE(_audio.isMusicPlaying);
        EXPECT_EQ(measure(SaveNow()), before);

        TapWhenReady(kVideoButton);
        _game->Wait(UI::HouseAds::kClipSeconds + 2);
        EXPECT_FALSE(Shows("AdClip"));
        // The dialog that offered the video goes once it has paid.
        EXPECT_FALSE(Shows(kVideoButton));
        EXPECT_EQ(measure(ReadSave()), after);
    }
};

TEST_P(VideoRewards, EachOfTheFourIsGrantedWhenWatchedAndNotWhenClosedEarly)
{
    SavedState newGame = QuietGame();
    newGame.eventsCooldown = 0;
    GetParam() ? LoseAndRestart() : Play(newGame);

    PlayUntil("work1", kVideoButton);
    ExpectReward([](const SavedState& save) { return save.player.love.value; }, 0, 50);

    PlayUntil("work1", "FailDialog");
    // This reward clears the run of turns at zero but leaves love itself at zero.
    ExpectReward([](const SavedState& save) { return save.zeroRuns.front().second; }, 7, 0);
    EXPECT_EQ(ReadSave().player.love.value, 0);

    // Fills love again, or the turns spent on waiting for the question would lose the game once
    // more.
    MakeTurn("love1");
    PlayUntil("school1", "VariantButtonsLayer");
    TapWhenReady("VariantButtonsLayer/Button");
    ExpectReward([](const SavedState& save) { return save.player.authority.value; }, 60, 100);

    PlayUntil("love1", kOffer);
    // The promised sum is read from the label before the call begins, while the offer is still on
    // screen.
    ExpectReward([](const SavedState& save) { return save.player.pont; }, 0,
                 std::stod(TextOf("Indicators/ValueLabel")));
    MakeTurn();
    EXPECT_FALSE(Shows(kOffer));
}

INSTANTIATE_TEST_SUITE_P(Ads, VideoRewards, Bool(),
                         [](const auto& test) { return test.param ? "AfterARestart" : "AtLaunch"; });

// The game on a network that says nothing by itself.
class ScriptedAds : public Ads {
protected:
    // Valid once the game has been launched and has put its listener on the bridge.
    UI::AdListener& Network() const { return *_bridge->GetListener(); }

    void PlayVideoToItsEnd()
    {
        Network().onRewardVideoDidPresent();
        _game->Wait(30);
        Network().onRewardVideoDidFinish(1, "reward");
        Network().onRewardVideoWillDismiss();
    }

    // Installed while the fixture is built, and so before a test launches the game.
    std::shared_ptr<ScriptedAdBridge> _bridge = ScriptedAdBridge::Install();
};

TEST_F(ScriptedAds, TheSceneMakesRoomOnlyForABannerThatCame)
{
    Play(QuietGame());
    EXPECT_EQ(_bridge->initialisedTypes, 87);
    EXPECT_EQ(_bridge->cachedTypes, 87);
    EXPECT_THAT(_bridge->requests, ElementsAre(Banner));
    // The banner has been asked for but not reported, so the scene still has the whole screen.
    EXPECT_NEAR(GetSceneTop(), 0, 0.1);

    Network().onBannerPresent();
    EXPECT_NEAR(GetSceneTop(), 90, 0.1);
}

// The request that was never answered stands in the way of no later card.
TEST_F(ScriptedAds, ASilentInterstitialHoldsTheGameForThreeSecondsEachTime)
{
    Play(AtTurn(49));
    for (const int turn : {50, 100}) {
        // Does nothing for 50, as the save stands at 49. For 100 it plays from 50 up to 99 and
        // declines the offer that comes on the way.
        while (SaveNow().turn < turn - 1) {
            MakeTurn();
            if (Shows(kOffer)) {
                TapWhenReady("CancelButton");
                _game->Wait(1);
            }
        }
        PlayItem("love1");
        ASSERT_TRUE(WaitFor("LoadLayer")) << turn;
        // Together with the 0.2 below this brackets the 3 seconds of the timeout.
        _game->Wait(2.9);
        EXPECT_TRUE(Shows("LoadLayer"));
        _game->Wait(0.2);
        EXPECT_FALSE(Shows("LoadLayer"));
    }
    MakeTurn();
    EXPECT_EQ(ReadSave().turn, 101);
    EXPECT_EQ(_bridge->CountRequests(Interstitial), 2);
}

TEST_F(ScriptedAds, AnInterstitialThatIsNotReadyOrIsRefusedCostsNoTime)
{
    for (const bool isReady : {false, true}) {
        _bridge->isReady = isReady;
        _bridge->accepts = false;
        Play(AtTurn(49));
        MakeTurn();
        // Without a loaded ad no request is sent at all; with one it is sent and refused. Nothing
        // here clears the list of requests between the rounds, so the round that expects none has
        // to come first.
        EXPECT_EQ(_bridge->CountRequests(Interstitial), isReady);
        EXPECT_FALSE(Shows("LoadLayer"));
        MakeTurn();
        EXPECT_EQ(ReadSave().turn, 51);
    }
}

TEST_F(ScriptedAds, TheOfferWaitsForAVideoAndItsButtonFollowsTheNetwork)
{
    _bridge->isReady = false;
    Play(AtTurn(kTurnBeforeOffer));
    MakeTurn();
    EXPECT_FALSE(Shows(kOffer));
    // The offer was not used up by the turn without a video, so it comes with a later turn.
    _bridge->isReady = true;
    MakeTurn();
    TapWhenReady(kVideoButton);

    // The flag alone tells the game nothing: the button looks at it when the next report comes,
    // here the dismissal.
    _bridge->isReady = false;
    Network().onRewardVideoWillDismiss();
    EXPECT_FALSE(_game->Get(kVideoButton).takesTouch);
    EXPECT_TRUE(_game->Get("VideoButton/Icon").node->IsGrey());

    _bridge->isReady = true;
    Network().onRewardVideoDidLoadAd();
    EXPECT_TRUE(_game->Get(kVideoButton).takesTouch);
    EXPECT_FALSE(_game->Get("VideoButton/Icon").node->IsGrey());
}

TEST_F(ScriptedAds, AVideoThatTheNetworkRefusesDoesNotStandInTheWayOfTheNext)
{
    Play(AtTurn(kTurnBeforeOffer));
    MakeTurn();
    // Forgets the banner's request, so that only the two taps are counted.
    _bridge->requests.clear();
    _bridge->accepts = false;
    TapWhenReady(kVideoButton);

    _bridge->accepts = true;
    TapWhenReady(kVideoButton);
    EXPECT_THAT(_bridge->requests, ElementsAre(RewardedVideo, RewardedVideo));
    PlayVideoToItsEnd();
    EXPECT_TRUE(WaitUntilGone(kOffer));
    EXPECT_GT(SaveNow().player.pont, 0);
}

// However long the network takes to start a video, and whether it reports the end before or after the dismissal.
TEST_F(ScriptedAds, AVideoWatchedToTheEndPaysOnASlowOrDisorderlyNetwork)
{
    const struct {
        double secondsToStart;
        bool isEndReportedLast;
    } cases[] = {{0, false}, {10, false}, {0, true}, {10, true}};
    for (const auto& [secondsToStart, isEndReportedLast] : cases) {
        SCOPED_TRACE(secondsToStart);
        SCOPED_TRACE(isEndReportedLast);
        Play(AtTurn(kTurnBeforeOffer));
        MakeTurn();
        TapWhenReady(kVideoButton);
        _game->Wait(secondsToStart);
        Network().onRewardVideoDidPresent();
        _game->Wait(30);
        if (!isEndReportedLast) {
            Network().onRewardVideoDidFinish(1, "reward");
        }
        Network().onRewardVideoWillDismiss();
        // Within the time for late reports, so the end may still come and be paid.
        _game->Wait(0.5);
        if (isEndReportedLast) {
            Network().onRewardVideoDidFinish(1, "reward");
        }
        EXPECT_TRUE(WaitUntilGone(kOffer));
        EXPECT_GT(SaveNow().player.pont, 0);
    }
}

// The warning's video closes with no report of its end, and the result of the question that follows offers another
// video while the first still waits for that report. The one report that comes pays the video that is playing.
TEST_F(ScriptedAds, OneEndReportPaysOnlyTheLastVideoThatTheNetworkTook)
{
    for (const int turnsAtZero : {4, 6}) {
        SCOPED_TRACE(turnsAtZero);
        SavedState save = QuietGame();
        save.player.love.value = 0;
        save.zeroRuns.front().second = turnsAtZero;
        // The question is already pending in the save, so it comes up as soon as the warning is
        // closed.
        save.currentEvent = "trial";
        Play(save);
        TapWhenReady(std::string("AlertDialog/") + kVideoButton);
        Network().onRewardVideoDidPresent();
        Network().onRewardVideoWillDismiss();
        const double closedAt = _game->GetNow();

        TapWhenReady("AlertDialog/CloseButton");
        TapWhenReady("VariantButtonsLayer/Button");
        TapWhenReady(std::string("EventResultLayer/") + kVideoButton);
        // If the way here took longer, the first request would have given up by itself and the
        // test would show nothing about whom the report pays.
        ASSERT_LT(_game->GetNow() - closedAt, UI::BaseVideoItemPerformer::kSecondsForALateEnd);
        Network().onRewardVideoDidPresent();
        Network().onRewardVideoDidFinish(1, "reward");
        Network().onRewardVideoWillDismiss();
        _game->Wait(1);

        // The warning would have brought love to 50. The fine has taken 40 from authority and the
        // second video has put it back to 100.
        const SavedState after = SaveNow();
        EXPECT_EQ(after.player.love.value, 0) << "the warning's video was paid too";
        EXPECT_EQ(after.player.authority.value, 100) << "the result was not undone";
        EXPECT_FALSE(Shows("EventResultLayer"));
    }
}

// The warning's video closes with no report of its end, and the player taps its button again at once. The network
// refuses that tap, or has no video loaded for it, which the button learns only with the next notice: then the report
// that may still come is the first video's, and when none comes, the warning offers its video as before. Or the network
// takes the tap: then the first video gives up, and the second pays when it has been watched.
TEST_F(ScriptedAds, ASecondTapGivesUpTheFirstVideosLateRewardOnlyIfTheNetworkTakesIt)
{
    const std::string warningVideo = std::string("AlertDialog/") + kVideoButton;
    const struct {
        bool isReady;
        bool accepts;
        bool isEndReported;
    } cases[] = {
        {false, false, true}, {true, false, true}, {false, false, false}, {true, false, false}, {true, true, false}};
    for (const auto& [isReady, accepts, isEndReported] : cases) {
        SCOPED_TRACE(testing::Message() << "ready " << isReady << ", accepts " << accepts << ", end reported "
                                        << isEndReported);
        // The bridge outlives the round, so the flags of the last case are set back before the
        // first video.
        _bridge->isReady = _bridge->accepts = true;
        SavedState save = QuietGame();
        save.player.love.value = 0;
        save.zeroRuns.front().second = 4;
        Play(save);
        TapWhenReady(warningVideo);
        Network().onRewardVideoDidPresent();
        Network().onRewardVideoWillDismiss();
        const double closedAt = _game->GetNow();

        _game->Wait(0.5);
        _bridge->isReady = isReady;
        _bridge->accepts = accepts;
        // Leaves only the second tap to be counted below.
        _bridge->requests.clear();
        TapWhenReady(warningVideo);
        // With no video loaded the tap does not even get as far as the network.
        EXPECT_EQ(_bridge->CountRequests(RewardedVideo), isReady ? 1 : 0);
        _game->Wait(0.2);
        EXPECT_TRUE(Shows("AlertDialog"));
        EXPECT_EQ(SaveNow().player.love.value, 0);

        _bridge->isReady = _bridge->accepts = true;
        if (accepts) {
            PlayVideoToItsEnd();
        } else if (isEndReported) {
            // The report is worth something only while the first video still waits; a slower run
            // would test the wrong case.
            ASSERT_LT(_game->GetNow() - closedAt, UI::BaseVideoItemPerformer::kSecondsForALateEnd);
            Network().onRewardVideoDidFinish(1, "reward");
        } else {
            // With the 0.7 seconds already gone this passes the limit, so the first request has
            // given up unpaid and the button must work again.
            _game->Wait(UI::BaseVideoItemPerformer::kSecondsForALateEnd);
            EXPECT_TRUE(Shows("AlertDialog"));
            EXPECT_EQ(SaveNow().player.love.value, 0);
            TapWhenReady(warningVideo);
            PlayVideoToItsEnd();
        }
        EXPECT_TRUE(WaitUntilGone("AlertDialog"));
        // Each case ends with exactly one payment, whichever video it is for.
        EXPECT_EQ(SaveNow().player.love.value, 50);
    }
}

// A reward that the game does not know is no reward: the offer stays, to be declined.
TEST_F(ScriptedAds, AVideoForAnUnknownRewardPaysNothingAndClosesNothing)
{
    std::string offer = Engine::Files::ReadFile(GetResourceSources() + "/scenes/VideoDialog/Layer.xml").value();
    // Both texts have 12 characters. If the scene no longer held the first, find would give npos
    // and replace would throw, so the test cannot pass by leaving the scene as it was.
    offer.replace(offer.find("item=\"Bonus\""), 12, "item=\"Bogus\"");
    ReplaceScene("VideoDialog/Layer", offer);
    Play(AtTurn(kTurnBeforeOffer));
    MakeTurn();
    TapWhenReady(kVideoButton);
    PlayVideoToItsEnd();
    _game->Wait(3);
    EXPECT_TRUE(Shows(kOffer));
    EXPECT_EQ(SaveNow().player.pont, 0);
    TapWhenReady("CancelButton");
    EXPECT_TRUE(WaitUntilGone(kOffer));
}

// The overlay covers only the wait for an ad; one that goes before it came takes the overlay along at once.
TEST_F(ScriptedAds, AnInterstitialDismissedBeforeItCameLeavesNoOverlay)
{
    Play(AtTurn(49));
    PlayItem("love1");
    ASSERT_TRUE(WaitFor("LoadLayer"));
    Network().onInterstitialDidDismiss();
    // Far less than the 3 seconds of the timeout, so it is the dismissal that has taken the
    // overlay away.
    _game->Wait(0.2);
    EXPECT_FALSE(Shows("LoadLayer"));
    MakeTurn();
    EXPECT_EQ(ReadSave().turn, 51);
}

// The offer is declined while the video plays, or in the moment between the video's close and the late report of its
// end; by then the player has opened another dialog, which is none of the video's business.
TEST_F(ScriptedAds, AVideoThatOutlastsItsDialogStillPaysAndClosesNoOtherDialog)
{
    for (const bool isDeclinedAfterTheClose : {false, true}) {
        SCOPED_TRACE(isDeclinedAfterTheClose);
        Play(AtTurn(kTurnBeforeOffer));
        MakeTurn();
        TapWhenReady(kVideoButton);
        Network().onRewardVideoDidPresent();
        _game->Wait(30);
        if (isDeclinedAfterTheClose) {
            Network().onRewardVideoWillDismiss();
        }
        TapWhenReady("CancelButton");
        ASSERT_TRUE(WaitUntilGone(kOffer));
        TapWhenReady("Settings/Button");
        ASSERT_TRUE(WaitFor("SettingsDialog"));
        // In the second round the video has already closed, so opening the settings must fit into
        // the time for late reports for this to be paid.
        Network().onRewardVideoDidFinish(1, "reward");
        if (!isDeclinedAfterTheClose) {
            Network().onRewardVideoWillDismiss();
        }
        _game->Wait(1);
        EXPECT_TRUE(Shows("SettingsDialog"));
        EXPECT_GT(SaveNow().player.pont, 0);
    }
}

TEST_F(ScriptedAds, AVideoThatOutlastsItsGameLeavesTheNextGameAlone)
{
    Play(LostGame());
    TapWhenReady(kVideoButton);
    // The video is still out when the game that asked for it ends.
    TapClick("Restart");
    _game->Wait(1);
    // Opened in the new game as a witness: the reports below belong to the old one and must not
    // close it.
    TapWhenReady("Settings/Button");
    PlayVideoToItsEnd();
    _game->Wait(1);
    EXPECT_TRUE(Shows("SettingsDialog")) << "a reward would have closed it";
    EXPECT_TRUE(_audio.isMusicPlaying);
}

} // namespace
} // namespace Zel::Testing
