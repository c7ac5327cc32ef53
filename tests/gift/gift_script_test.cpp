// The daily gift through the program's script driver: `clock +SECONDS` moves the
// wall clock as a player moves the device's clock, across a restart.
#include <gtest/gtest.h>

#include <string>

#include "tests/screen_support/script_run.h"
#include "tests/shell/shell_harness.h"

namespace vr::test {
namespace {

TEST(GiftScript, AGiftADayAcrossARestart) {
  ScratchDir data;
  ScriptRun first = runScript(R"(frames 180
tap title_btn
tap StartLanguagePanelMc.l1
tap Titlecontinue
tap earnbtn
expect mcEarnCoins.mcGiftBox currentFrame 1
tap mcEarnCoins.mcGiftBox
frames 160
expect mcEarnCoins.mcGiftBox currentFrame 2
wait 1000
expect mcEarnCoins.GiftTimer.Ttxt1 text "24 :"
expect mcEarnCoins.GiftTimer.Ttxt2 text 00
expect mcEarnCoins.GiftTimer.Ttxt3 text 00
tap mcEarnCoins.btnClose
clock +82674
tap earnbtn
expect mcEarnCoins.GiftTimer.Ttxt1 text "01 :"
expect mcEarnCoins.GiftTimer.Ttxt2 text "02 :"
expect mcEarnCoins.GiftTimer.Ttxt3 text 05
tap mcEarnCoins.btnClose
service analytics events
quit
)",
                              data.path(), {"gift.seed=5"});
  ASSERT_EQ(first.status, 0) << first.err;
  EXPECT_NE(first.out.find("Vorarevir-dailygiftOpen | Gift0 | Gift | 1"), std::string::npos) << first.out;

  // The next start, a day later on the device's clock: the gift is ready again. (Each
  // headless run starts its clock at the same instant, and the gift was opened some
  // seconds into the first run.)
  ScriptRun second = runScript(R"(frames 180
tap title_btn
tap newGame_panel.closebtn
clock +86420
tap earnbtn
expect mcEarnCoins.mcGiftBox currentFrame 1
expect mcEarnCoins.GiftTimer visible false
settings
)",
                               data.path(), {"gift.seed=5"});
  ASSERT_EQ(second.status, 0) << second.err;
  EXPECT_NE(second.out.find("\"isGiftBoxAvaiable\":true"), std::string::npos) << second.out;
  EXPECT_NE(second.out.find("\"GofferTimeFinish\":false"), std::string::npos) << second.out;
}

}  // namespace
}  // namespace vr::test
