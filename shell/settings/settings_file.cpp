#include "shell/settings/settings_file.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <limits>
#include <utility>

#include "platform/amf3/amf3.h"

namespace vr::shell {

SettingsFile::SettingsFile(ShellState& state, storage::PrivateStorage storage)
    : state_(state), storage_(std::move(storage)) {}

void SettingsFile::setUpdateCoins(std::function<void()> updateCoins) { updateCoins_ = std::move(updateCoins); }

void SettingsFile::setErrorOutput(std::function<void(const std::string&)> say) { say_ = std::move(say); }

void SettingsFile::setWriteFailedListener(std::function<void()> onWriteFailed) {
  onWriteFailed_ = std::move(onWriteFailed);
}

void SettingsFile::say(const std::string& line) const {
  if (say_) say_(line);
}

storage::Status SettingsFile::finishWrite(storage::Status status) {
  lastWrite_ = std::move(status);
  if (lastWrite_.ok()) {
    if (lastWriteFailed_) say(std::string(kFileName) + " is written again");
    lastWriteFailed_ = false;
    return lastWrite_;
  }
  say("cannot write " + std::string(kFileName) + ": " + lastWrite_.message +
      "; the file keeps what it held, and the next write tries again");
  const bool first = !lastWriteFailed_;
  lastWriteFailed_ = true;
  if (first && onWriteFailed_) onWriteFailed_();
  return lastWrite_;
}

void SettingsFile::updateCoins() {
  if (updateCoins_) {
    updateCoins_();
  } else {
    storeData1();
  }
}

bool SettingsFile::keepUnreadableFileAside() {
  if (!unreadableFileInPlace_) return true;
  auto kept = storage_.keepAside(kFileName, kKeptAsideTag);
  if (!kept.ok()) {
    // ENOENT: someone removed it meanwhile, so there is nothing left to protect.
    if (storage::isNotFound(kept.status)) unreadableFileInPlace_ = false;
    return !unreadableFileInPlace_;
  }
  keptAside_ = kept.value;
  unreadableFileInPlace_ = false;
  return true;
}

storage::Status SettingsFile::storeData1(const Value& record) {
  if (record.isObject()) {
    state_.setGame(state_.ssst, record);
    state_.sharedobj3.set(gameKey(state_.ssst), record);
  }
  state_.sharedobj3.set("tcoin", Value(state_.totalCoins));

  // Never write over a file that could not be read: it may hold the player's data.
  if (!keepUnreadableFileAside()) {
    return finishWrite(
        storage::Status::failure("the unreadable settings file could not be kept aside; not overwriting it"));
  }
  buffer_.clear();
  try {
    amf3::encode(state_.sharedobj3, buffer_);
  } catch (const std::exception& e) {
    // A value AMF 3 cannot hold (a record changed in an unusual way): the file keeps
    // its last whole contents.
    return finishWrite(storage::Status::failure(std::string("cannot encode the settings object: ") + e.what()));
  }
  ++writeCount_;
  return finishWrite(storage_.writeFile(kFileName, buffer_));
}

void SettingsFile::retriveDatas1() {
  ShellState& s = state_;
  const Value so = s.sharedobj3;
  // "Only when present" keys: neither undefined nor null.
  auto present = [&](const char* key, auto&& take) {
    Value v = so.get(key);
    if (v.isPresent()) take(v);
  };

  present("outnow_airId", [&](const Value& v) { s.outnow_airId = v.toString(); });
  present("gameNameAir", [&](const Value& v) { s.gameNameAir = v.toString(); });
  present("timeString", [&](const Value& v) { s.timeString = v.toString(); });
  present("newgame_num", [&](const Value& v) { s.newgame_num = v.toInt(); });
  s.newgame_opened = so.get("newgame_opened").toBoolean();
  // Stored as decimal text; "3" reads back as 3.
  present("levels_completed_totally", [&](const Value& v) { s.levels_completed_totally = v.toInt(); });
  present("newGift", [&](const Value& v) { s.newGift = v.toBoolean(); });
  present("GtaotalRtime", [&](const Value& v) { s.GtaotalRtime = v.toNumber(); });
  present("GsaveTime", [&](const Value& v) { s.GsaveTime = v.toNumber(); });
  present("GofferTimeFinish", [&](const Value& v) { s.GofferTimeFinish = v.toBoolean(); });
  // Sound stays on until the player turns it off: a key never written reads as its
  // start value, not as false.
  {
    Value v = so.get("effectsoundoff");
    s.effectsoundoff = v.isPresent() ? v.toBoolean() : true;
  }
  // A count of coins in a signed 32-bit integer: a negative balance (a damaged or
  // edited file) reads as none, a larger one as the largest.
  s.totalCoins = static_cast<std::int32_t>(
      std::clamp<std::int64_t>(so.get("tcoin").toInt(), 0, std::numeric_limits<std::int32_t>::max()));
  s.LangEnter = so.get("LangEnter").toBoolean();
  present("languge", [&](const Value& v) { s.languge = v.toString(); });
  present("str3", [&](const Value& v) { s.str3 = v.toString(); });
  present("isFacebookAvaiable", [&](const Value& v) { s.isFacebookAvaiable = v.toBoolean(); });
  present("isGiftBoxAvaiable", [&](const Value& v) { s.isGiftBoxAvaiable = v.toBoolean(); });
  // The map and the settings key become one object. A value of another kind (a
  // damaged file) would swallow every later completion: the fresh map stays, and the
  // first completion writes it in its place.
  if (Value v = so.get("completed"); v.isObject()) s.sharedobj.data = v;

  for (int n = 1; n <= kGameCount; ++n) {
    Value flag = so.get(walkthroughKey(n));
    if (flag.isPresent()) s.setWalkthroughEnabled(n, flag.toBoolean());
    // The stored record itself, arrays of inventory slots and all.
    Value record = so.get(gameKey(n));
    s.setGame(n, record.isPresent() ? record : Value::newObject());
  }

  updateCoins();
}

void SettingsFile::readAtStartUp() {
  ShellState& s = state_;
  // Interrupted writes of an earlier run may have left temporary files.
  storage_.removeStaleTemporaries(kFileName);

  // 1. A fresh holder and settings object.
  s.sharedobj.data = Value::newObject();
  s.sharedobj3 = Value::newObject();
  s.sharedobj3.set("data", Value::newObject());

  // 2. Read one object.
  readOutcome_ = ReadOutcome::NoFile;
  auto bytes = storage_.readFile(kFileName, kMaxFileBytes);
  std::optional<Value> read;
  if (bytes.ok()) {
    std::string why;
    read = amf3::decode(bytes.value, &why);
    if (!read) {
      readError_ = "cannot decode " + std::string(kFileName) + ": " + why;
    } else if (!read->isObject()) {
      readError_ = std::string(kFileName) + " holds no object";
      read.reset();
    }
  } else if (!storage::isNotFound(bytes.status)) {
    readError_ = bytes.status.message;
  }
  if (!readError_.empty()) {
    readOutcome_ = ReadOutcome::Unreadable;
    unreadableFileInPlace_ = true;
    // Tried again before any write, if this fails.
    if (keepUnreadableFileAside() && keptAside_) {
      say(readError_ + "; it is kept as " + *keptAside_ + ", and the settings start afresh");
    } else if (unreadableFileInPlace_) {
      say(readError_ + "; it could not be kept aside, so it is left as it is and not written over");
    }
  }

  if (read) {
    // 3. The object read becomes the settings object.
    s.sharedobj3 = *read;
    // 4. Taken only with tcoin; otherwise written back with tcoin 0 and taken next start.
    if (s.sharedobj3.get("tcoin").isPresent()) {
      readOutcome_ = ReadOutcome::Taken;
      retriveDatas1();
    } else {
      readOutcome_ = ReadOutcome::NotTaken;
      storeData1();
    }
  }

  // 5. Until game selection was shown once, a gift is ready.
  if (!s.newGift) {
    s.isGiftBoxAvaiable = true;
    s.sharedobj3.set("isGiftBoxAvaiable", Value(true));
    storeData1();
  }
}

}  // namespace vr::shell
