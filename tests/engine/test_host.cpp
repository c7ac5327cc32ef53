/*
 * Plays the shell's part for a game, in memory: the calls a game makes are logged by name, the
 * settings hold the live records, and a write puts a deep copy of them in `file` and in the
 * history. Storing a record, muting and completing a game all end in such a write.
 */
#include "test_host.h"

#include <algorithm>

namespace vr::engine::testing {

Value deepCopy(const Value& v) {
  if (v.isObject()) {
    Value o = Value::newObject();
    for (const auto& [k, e] : v.object()) o.set(k, deepCopy(e));
    return o;
  }
  if (v.isArray()) {
    Value a = Value::newArray();
    for (const Value& e : v.array().dense) a.array().dense.push_back(deepCopy(e));
    return a;
  }
  return v;
}

TestHost::TestHost(int currentGame) : current(currentGame) {
  for (int n = 1; n <= 101; ++n) settings.set("Game" + std::to_string(n), Value::newObject());
  settings.set("completed", completed);
}

Value TestHost::gameRecord(int n) {
  log.push_back("gameRecord " + std::to_string(n));
  return settings.get("Game" + std::to_string(n));
}

void TestHost::writeFile() {
  ++writes;
  file = deepCopy(settings);
  fileHistory.push_back(file);
}

void TestHost::storeData1(const Value& record) {
  log.push_back("storeData1");
  // A record that is not an object leaves the settings as they are, but the write still happens.
  if (record.isObject()) settings.set("Game" + std::to_string(current), record);
  writeFile();
}

void TestHost::mutefun() {
  log.push_back("mutefun");
  effectsOn = !effectsOn;
  writeFile();
}

void TestHost::shared_object(int n) {
  log.push_back("shared_object " + std::to_string(n));
  completed.set("Game" + std::to_string(n), true);
  writeFile();
}

void TestHost::MainMenu() {
  log.push_back("MainMenu");
  // With engineRecord set, the record is stored before the callback runs, so the callback finds it
  // in the file.
  if (engineRecord) storeData1(engineRecord());
  if (onMainMenu) onMainMenu();
}

int TestHost::count(const std::string& name) const {
  return static_cast<int>(std::count(log.begin(), log.end(), name));
}

}  // namespace vr::engine::testing
