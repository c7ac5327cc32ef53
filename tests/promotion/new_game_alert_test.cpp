// The remote alert file and the version file: what is read, and what is refused.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/promotion/new_game_alert.h"

namespace vr::shell {
namespace {

std::vector<std::uint8_t> bytes(const std::string& s) { return {s.begin(), s.end()}; }

const char* kAlert = R"(<?xml version="1.0" encoding="utf-8"?>
<alert>
  <NewAirId id="air.com.maker.newgame"/>
  <outnow_airId id="air.com.maker.outnow"/>
  <Newimgurl144 id="http://127.0.0.1:9/icon.png"/>
  <Newimgurl622 id="http://127.0.0.1:9/banner.png"/>
  <timestr id="2024-05-01 10:00"/>
</alert>)";

TEST(NewGameAlert, ReadsTheFiveValues) {
  std::string error;
  auto alert = parseNewGameAlert(bytes(kAlert), &error);
  ASSERT_TRUE(alert) << error;
  EXPECT_EQ(alert->NewAirId, "air.com.maker.newgame");
  EXPECT_EQ(alert->outnow_airId, "air.com.maker.outnow");
  EXPECT_EQ(alert->Newimgurl144, "http://127.0.0.1:9/icon.png");
  EXPECT_EQ(alert->Newimgurl622, "http://127.0.0.1:9/banner.png");
  EXPECT_EQ(alert->timestr, "2024-05-01 10:00");
  EXPECT_TRUE(isNewStamp(*alert, "0"));
  EXPECT_FALSE(isNewStamp(*alert, "2024-05-01 10:00"));
}

TEST(NewGameAlert, MissingElementsAndAttributesReadAsEmpty) {
  // Any root name; an element without `id`, one absent, one with other attributes.
  auto alert = parseNewGameAlert(bytes(R"(<x><NewAirId/><timestr id="7" other="y"/><outnow_airId value="z"/></x>)"));
  ASSERT_TRUE(alert);
  EXPECT_EQ(*alert, (NewGameAlert{"", "", "", "", "7"}));
  // Entities and character references are the text they stand for.
  alert = parseNewGameAlert(bytes(R"(<a><NewAirId id="a&amp;b&#x3d;c"/></a>)"));
  ASSERT_TRUE(alert);
  EXPECT_EQ(alert->NewAirId, "a&b=c");
}

TEST(NewGameAlert, BrokenOrHostileFilesAreRefused) {
  const std::string big(kPromotionXmlMaxBytes + 1, ' ');
  const std::string longValue = "<a><NewAirId id=\"" + std::string(kAlertValueMaxChars + 1, 'x') + "\"/></a>";
  const std::string cases[] = {
      "",
      "not xml at all",
      "{\"json\": true}",
      std::string(kAlert).substr(0, 120),  // truncated
      "<a><b></a>",
      "<?xml version=\"1.0\"?>",           // no root element
      big,
      "<a/><b/>",                          // two roots
      std::string("\x89PNG\r\n\x1a\n", 8),
  };
  for (const std::string& c : cases) {
    std::string error;
    EXPECT_FALSE(parseNewGameAlert(bytes(c), &error)) << c.substr(0, 40);
    EXPECT_FALSE(error.empty()) << c.substr(0, 40);
    EXPECT_FALSE(parseVersionFile(bytes(c))) << c.substr(0, 40);
  }
  // A value too long to be an id or an address spoils the whole alert.
  EXPECT_FALSE(parseNewGameAlert(bytes(longValue)));
}

TEST(VersionFile, ReadsTheNewestVersion) {
  EXPECT_EQ(parseVersionFile(bytes(R"(<v><New id="1.5"/></v>)")), "1.5");
  EXPECT_EQ(parseVersionFile(bytes(R"(<v><Old id="1.5"/></v>)")), "");
  EXPECT_EQ(parseVersionFile(bytes(R"(<v><New/></v>)")), "");
}

}  // namespace
}  // namespace vr::shell
