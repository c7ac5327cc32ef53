// A host for game packages in tests, shaped after the shell: it keeps the records
// Game1..Game101 inside one settings object, files records under its current game,
// and "writes the file" by keeping a deep copy of the settings object at each write.
// Every call the package makes is logged by name.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/host/host_contract.h"

namespace vr::engine::testing {

class TestHost : public GameHost {
 public:
  explicit TestHost(int currentGame);

  void responseFun() override { log.push_back("responseFun"); }
  Value gameRecord(int n) override;
  void storeData1(const Value& record = Value()) override;
  std::int32_t totalCoins() const override { return coins; }
  bool effectsoundoff() const override { return effectsOn; }
  void mutefun() override;
  void shared_object(int n) override;
  void MainMenu() override;
  void checkRFun() override { log.push_back("checkRFun"); }
  void rFun() override { log.push_back("rFun"); }
  void walkthroughFun(int n) override { log.push_back("walkthroughFun " + std::to_string(n)); }
  void main_langfun() override { log.push_back("main_langfun"); }
  std::string languge() const override { return language; }

  // What the engine gave the host when it left through MainMenu: the host stores it.
  std::function<Value()> engineRecord;
  // Called by MainMenu after storing the record (the test removes the package there).
  std::function<void()> onMainMenu;

  // The file as last written: a copy of the settings object.
  Value file;
  int writes = 0;
  // Each write's copy, in order.
  std::vector<Value> fileHistory;

  Value settings = Value::newObject();
  Value completed = Value::newObject();
  int current;
  std::int32_t coins = 35;
  bool effectsOn = true;
  std::string language = "english";
  std::vector<std::string> log;

  // Counts the log entries of `name`.
  int count(const std::string& name) const;
  void writeFile();
};

// A deep copy of a value tree (objects and arrays copied, identity not kept).
Value deepCopy(const Value& v);

}  // namespace vr::engine::testing
