// The package build refuses a body with a fault in any of its parts.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/families/families.h"
#include "engine/package/package_check.h"
#include "fixture_game.h"
#include "platform/display/class_registry.h"

namespace vr::engine::testing {
namespace {

using Json = nlohmann::ordered_json;

// Builds a new registry on each call, so no test depends on classes another one registered. The
// body goes through dump(), so the checker gets text, as it would from a package file.
std::vector<std::string> check(const Json& body, int game = kFixtureGame) {
  ClassRegistry registry;
  registerEngineClasses(registry);
  return checkGamePackageBody(body.dump(), game, registry);
}

TEST(PackageCheckTest, TheFixturePackageIsSound) {
  Json body = Json::parse(fixtureBody());
  auto errors = check(body);
  // gtest evaluates the streamed message only when the expectation fails, so front() is not called
  // on an empty vector.
  EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST(PackageCheckTest, EachFaultIsFound) {
  // One spoiled body: `spoil` edits a copy of the fixture in place, and `expect` is a part of the
  // message that must come back.
  struct Case {
    const char* name;
    std::function<void(Json&)> spoil;
    const char* expect;
  };
  // The explicit Json& return matters: with a deduced type the lambda would return a copy, and the
  // edits would never reach the body. A name that is not found throws, so a renamed fixture member
  // stops the test with its name.
  auto member = [](Json& body, const std::string& name) -> Json& {
    for (Json& c : body["symbols"]["GameMc"]["children"])
      if (c.value("name", "") == name) return c;
    throw std::runtime_error("no " + name);
  };
  const Case cases[] = {
      {"an unknown class", [](Json& b) { b["symbols"]["Lock"]["class"] = "NoSuchMc"; }, "NoSuchMc"},
      {"a member's unknown flag",
       [&](Json& b) { member(b, "lock")["params"]["solved"] = "lock_opened"; }, "unknown flag \"lock_opened\""},
      {"a far picture's misspelt flag",
       [&](Json& b) { member(b, "boxFar")["params"]["flag"] = "box_takne"; }, "params.flag: unknown flag \"box_takne\""},
      {"a far picture's misspelt field",
       [&](Json& b) { member(b, "boxFar")["params"]["hideOC"] = true; }, "(TakenMirrorMc): params.hideOC: unknown key"},
      {"a member's unknown item",
       [&](Json& b) { member(b, "keyPick")["params"]["item"] = 99; }, "unknown item 99"},
      {"a member's missing label",
       [&](Json& b) { member(b, "B")["params"]["stages"][0]["rest"] = "zz"; }, "no label \"zz\""},
      {"a member's frame past its end",
       [&](Json& b) { member(b, "B")["params"]["stages"][1]["unlock"] = 60; }, "frame 60 beyond"},
      {"a lock wheel with too few faces",
       [&](Json& b) { member(b, "lock")["params"]["wheels"] = Json::array({2, 3, 7}); }, "fewer faces"},
      {"a rule's path not on its view",
       [](Json& b) { b["content"]["profile"]["dropRules"][0]["hit"] = "B.g"; }, "\"B.g\" is not on the view"},
      {"a view's label off its frame",
       [](Json& b) { b["content"]["views"][2]["frame"] = 29; }, "label \"zoom1\" is not on frame 29"},
      {"a slot missing",
       [](Json& b) { b["symbols"]["eng_InventoryColumn"]["children"].erase(40); }, "no slot i41"},
      {"another game's number", [](Json& b) { b["content"]["profile"]["game"] = 8; }, "the profile is game 8"},
      {"a hint rule's clip missing",
       [](Json& b) { b["content"]["views"][2]["hints"][0]["hint"] = "hint9"; }, "no hint clip \"hint9\""},
      {"an open hint over a pick-up",
       [&](Json& b) {
         // The bubble's corner moved onto the pick-up beside it.
         Json& hint = member(b, "hint1");
         // The bubble is the second child of the hint's symbol, placed relative to the hint. With
         // a bubble at x 10 and a pick-up at x 200, the hint goes to 190, and 190 + 10 lands on
         // the pick-up.
         const Json& bubble = b["symbols"][hint["symbol"].get<std::string>()]["children"][1];
         const Json& pick = member(b, "boxPick");
         hint["x"] = pick["x"].get<double>() - bubble.value("x", 0.0);
         hint["y"] = pick["y"].get<double>() - bubble.value("y", 0.0);
       },
       "the open bubble of \"hint1\" covers \"boxPick.oc\""},
      {"an open hint off its view",
       [&](Json& b) { member(b, "hint1")["y"] = 470; }, "the open bubble of \"hint1\" leaves the view"},
  };
  Json pristine = Json::parse(fixtureBody());
  for (const Case& c : cases) {
    // A fresh copy for each case keeps one fault from showing up in the next.
    Json body = pristine;
    c.spoil(body);
    auto errors = check(body);
    bool found = false;
    // One matching message is enough, since a single fault may raise further errors.
    for (const std::string& e : errors) found = found || e.find(c.expect) != std::string::npos;
    EXPECT_TRUE(found) << c.name << ": " << (errors.empty() ? "no error" : errors.front());
  }
}

}  // namespace
}  // namespace vr::engine::testing
