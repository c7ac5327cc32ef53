// Runs a program for a test: arguments without a shell, extra environment entries,
// standard input, output and error through pipes, and a time limit so that a hung
// child fails the test instead of hanging it.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace vr::testing {

struct ProcessResult {
  int status = -1;      // exit status, or 128 + signal number when killed
  bool timedOut = false;
  std::string out;
  std::string err;
};

class ChildProcess {
 public:
  // `env` entries ("NAME=VALUE") are added to (or replace in) the test's environment;
  // an entry "NAME" without '=' removes that variable.
  ChildProcess(const std::vector<std::string>& args, const std::vector<std::string>& env = {});
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  bool started() const { return pid_ > 0; }
  pid_t pid() const { return pid_; }

  // Writes to the child's standard input.
  bool write(const std::string& text);
  void closeInput();
  // The next line of standard output (without its newline); false on end of output
  // or when `timeoutMs` passed first.
  bool readLine(std::string& line, int timeoutMs);
  // Closes the input, collects the rest of both outputs and waits for the exit;
  // kills the child when it outlives `timeoutMs`.
  ProcessResult finish(int timeoutMs);
  // What the child has written to its standard error so far (reads what is ready).
  std::string errorSoFar();

 private:
  bool pump(int timeoutMs);

  pid_t pid_ = -1;
  int in_ = -1, out_ = -1, err_ = -1;
  std::string outBuf_, errBuf_, allOut_;
};

// Runs a program to its end with `input` on its standard input.
ProcessResult runProcess(const std::vector<std::string>& args, const std::string& input = "",
                         const std::vector<std::string>& env = {}, int timeoutMs = 60000);

// A fresh empty folder under the system's temporary folder, removed by its destructor.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::string& path() const { return path_; }
  std::string file(const std::string& name) const { return path_ + "/" + name; }
  // Writes a file inside the folder and returns its path.
  std::string write(const std::string& name, const std::string& contents) const;

 private:
  std::string path_;
};

}  // namespace vr::testing
