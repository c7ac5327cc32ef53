// The settings file "Vorarevir.conf": one AMF 3 object, the settings object, in the
// app's private storage folder. This class reads it once at start-up into the
// shell's state and rewrites it whole on every storeData1.
//
// Beyond the plain read-and-rewrite, three things protect the player's data:
// - every write is durable (a crash leaves the old or the new whole file);
// - a file that exists but cannot be read or decoded is moved aside to
//   "Vorarevir.conf.unreadable-<UTC time>" before anything overwrites it;
// - a key that was never written reads as its start value, so sound stays on
//   when the player never touched the sound button;
// - nothing is lost in silence: an unreadable file kept aside and every failed
//   write are said on the error output, and the first write that fails after one
//   that did not (or the first of all) tells the shell, which shows its notice. A
//   failed write leaves the old file as it was; the next write tries again.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/storage/private_storage.h"
#include "platform/value/value.h"
#include "shell/settings/shell_state.h"

namespace vr::shell {

class SettingsFile {
 public:
  static constexpr const char* kFileName = "Vorarevir.conf";
  // Far above anything the app writes (the two promotion images are the bulk, about
  // 1.7 MB of Base64); a larger file is treated as unreadable.
  static constexpr std::size_t kMaxFileBytes = 64u << 20;
  static constexpr const char* kKeptAsideTag = "unreadable";

  // What the read at start-up found.
  enum class ReadOutcome {
    NotRead,     // readAtStartUp has not run
    NoFile,      // no file: the defaults stay
    Taken,       // an object with tcoin: its keys were copied into the fields
    NotTaken,    // an object without tcoin: kept and written back, fields stay at defaults
    Unreadable,  // a file that could not be read or held no object: kept aside, defaults stay
  };

  // `state` must hold its start values; it outlives this object.
  SettingsFile(ShellState& state, storage::PrivateStorage storage);

  // The read at start-up, in order: a fresh settings object; the file read; a read
  // object replaces the fresh one; with tcoin retriveDatas1 runs (and writes), without
  // it the object is written back; while newGift is false the gift is made ready and
  // written.
  void readAtStartUp();

  // The host member. With an object: it becomes the record of the current game
  // (field and settings key "Game" + ssst). Then tcoin takes totalCoins and the whole
  // settings object is written. Returns the outcome of the write (the app itself
  // ignores it: the next write rewrites everything).
  storage::Status storeData1(const Value& record = Value());

  // Copies the settings object's keys into the fields, then calls the balance
  // refresh (which writes).
  void retriveDatas1();

  // The balance refresh that ends retriveDatas1. By default it only writes
  // (storeData1()); the shell replaces it with its own once its screens exist.
  void setUpdateCoins(std::function<void()> updateCoins);
  void updateCoins();

  // Where lines for the error output go (none by default).
  void setErrorOutput(std::function<void(const std::string&)> say);
  // Called when a write fails after the last write did not (or as the first write).
  void setWriteFailedListener(std::function<void()> onWriteFailed);
  // Whether the last write failed.
  bool lastWriteFailed() const { return lastWriteFailed_; }

  ShellState& state() { return state_; }
  const storage::PrivateStorage& storage() const { return storage_; }

  // Writes performed (attempted) since construction.
  int writeCount() const { return writeCount_; }
  const storage::Status& lastWriteStatus() const { return lastWrite_; }
  ReadOutcome readOutcome() const { return readOutcome_; }
  // Why the file was unreadable, and where it was kept.
  const std::string& readError() const { return readError_; }
  const std::optional<std::string>& keptAsideName() const { return keptAside_; }

 private:
  // Moves an unreadable file out of the way; true when nothing is left to protect.
  bool keepUnreadableFileAside();
  // Records the outcome of a write and says what the player must know of it.
  storage::Status finishWrite(storage::Status status);
  void say(const std::string& line) const;

  ShellState& state_;
  storage::PrivateStorage storage_;
  std::function<void()> updateCoins_;
  std::function<void(const std::string&)> say_;
  std::function<void()> onWriteFailed_;
  std::vector<std::uint8_t> buffer_;  // reused for every write
  int writeCount_ = 0;
  storage::Status lastWrite_;
  ReadOutcome readOutcome_ = ReadOutcome::NotRead;
  std::string readError_;
  std::optional<std::string> keptAside_;
  bool unreadableFileInPlace_ = false;
  bool lastWriteFailed_ = false;
};

}  // namespace vr::shell
