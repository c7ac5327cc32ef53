// The services through the program's script driver: the script answers for them and
// lists what they received.
#include <gtest/gtest.h>

#include <string>

#include "tests/screen_support/script_run.h"
#include "tests/shell/shell_harness.h"

namespace vr::test {
namespace {

// Runs whole scripts through runScript() and judges them by exit status and printed output. In a
// script, taps work the shell as a player would, while service lines play the part of the outside
// world and expect lines check the display between steps. The listings asked for at the end are
// printed, and the test searches them for what the shell sent.
TEST(ServicesScript, TheOfflineNoticeComesAndGoesWithTheNetwork) {
  ScratchDir data;
  ScriptRun r = runScript(R"(service reachability offline
expect internetPopup visible true
tap internetPopup.btnClose
expect internetPopup visible false
service reachability online
service reachability offline
expect internetPopup visible true
service reachability online
expect internetPopup visible false
frames 180
tap title_btn
tap StartLanguagePanelMc.l1
service reachability offline
tap internetPopup.btnClose
tap Titlecontinue
# Each entry to game selection while offline shows it again.
expect internetPopup visible true
service reachability online
expect internetPopup visible false
service reachability calls
)",
                          data.path());
  EXPECT_EQ(r.status, 0) << r.err;
  // The listing of calls shows that the shell subscribed to network changes, which is how the
  // notice follows the script's offline and online lines.
  EXPECT_NE(r.out.find("setChangeListener()"), std::string::npos) << r.out;
}

TEST(ServicesScript, AScriptedVideoShareAndListingOfWhatWasSent) {
  ScratchDir data;
  // The coins start at 0 in a fresh folder: the video pays 10, then the finished share 50, making
  // 60. The first tap on the share button only leads to the login, so it is tapped again.
  ScriptRun r = runScript(R"(frames 180
tap title_btn
tap StartLanguagePanelMc.l1
tap Titlecontinue
tap earnbtn
tap mcEarnCoins.mcWatchVideo
service ads presented
expect popupMc visible true
service ads rewarded
service ads dismissed
expect popupMc visible false
expect mcEarnCoins.txtCoins text 10
tap mcEarnCoins.mcFBShare.btnFBShare
service social login
tap mcEarnCoins.mcFBShare.btnFBShare
service social share-finished
expect mcEarnCoins.txtCoins text 60
expect mcEarnCoins.mcFBShare currentFrame 2
tap mcEarnCoins.btnGetPromoCode
service ads calls
service browser opened
service analytics screens
)",
                          data.path());
  // Stops here on failure, since the listings are printed by the script's last lines and may not
  // have been reached.
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("loadRewardedVideo(ca-app-pub-0000000000000000/0000000000,true)"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("http://walkthrough.vorarevir.invalid/page/Vessimar"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("Vorarevir-homes creen"), std::string::npos) << r.out;
  // An answer the service does not know is an error that names it.
  ScriptRun bad = runScript("service ads explode\n", data.path());
  EXPECT_NE(bad.status, 0);
  EXPECT_NE(bad.err.find("explode"), std::string::npos) << bad.err;
}

}  // namespace
}  // namespace vr::test
