/*
 * Spawns a child program with its three standard streams on pipes and gathers what it prints,
 * bounded by deadlines. The constructor builds the environment and starts the child. After that
 * pump() is the one place that reads: it fills the buffers readLine(), errorSoFar() and finish()
 * draw from, and sets a descriptor to -1 once its pipe ends. finish() closes the input, drains
 * both outputs, then reaps the child and clears pid_, which the destructor checks before killing
 * what still runs.
 */
#include "tests/headless/child_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>

extern char** environ;

namespace vr::testing {
namespace {

long long nowMs() {
  using namespace std::chrono;
  // The steady clock keeps deadlines right when the system's wall clock is changed.
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// A child ended by SIGTERM (15) gives 143, the number a shell would report.
int exitStatusOf(int raw) {
  if (WIFEXITED(raw)) return WEXITSTATUS(raw);
  if (WIFSIGNALED(raw)) return 128 + WTERMSIG(raw);
  return -1;
}

}  // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& args, const std::vector<std::string>& env) {
  int in[2], out[2], err[2];
  // Close-on-exec keeps the test's own pipe ends out of the child. If the child inherited the
  // write end of its input, it would never see end of input. The dup2 copies on 0, 1 and 2 lack
  // the flag and stay open.
  if (pipe2(in, O_CLOEXEC) != 0) return;
  if (pipe2(out, O_CLOEXEC) != 0) return;
  if (pipe2(err, O_CLOEXEC) != 0) return;

  std::map<std::string, std::string> vars;
  for (char** e = environ; *e != nullptr; ++e) {
    std::string s(*e);
    // Keyed by name but holding the whole "NAME=VALUE" entry, so a later entry replaces an earlier
    // one instead of duplicating it.
    vars[s.substr(0, s.find('='))] = s;
  }
  for (const std::string& s : env) {
    if (s.find('=') == std::string::npos) vars.erase(s);
    else vars[s.substr(0, s.find('='))] = s;
  }
  std::vector<char*> envp;
  // These pointers aim into the strings of vars, which must stay unchanged until the spawn.
  for (auto& [k, v] : vars) envp.push_back(v.data());
  envp.push_back(nullptr);
  std::vector<std::string> argCopy = args;
  std::vector<char*> argv;
  for (std::string& a : argCopy) argv.push_back(a.data());
  argv.push_back(nullptr);

  posix_spawn_file_actions_t fa;
  posix_spawn_file_actions_init(&fa);
  posix_spawn_file_actions_adddup2(&fa, in[0], 0);
  posix_spawn_file_actions_adddup2(&fa, out[1], 1);
  posix_spawn_file_actions_adddup2(&fa, err[1], 2);
  // SIGINT and SIGTERM take their default action in the child, as in a program started
  // from a terminal, whatever the test runner ignores (a shell's background job
  // ignores SIGINT, and a child would inherit that).
  posix_spawnattr_t attr;
  posix_spawnattr_init(&attr);
  sigset_t byDefault;
  sigemptyset(&byDefault);
  sigaddset(&byDefault, SIGINT);
  sigaddset(&byDefault, SIGTERM);
  posix_spawnattr_setsigdefault(&attr, &byDefault);
  posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGDEF);
  pid_t pid = -1;
  // The program is taken as a path, without a PATH search. Failure comes back as the return value
  // and leaves pid_ at -1, so started() is false.
  int rc = posix_spawn(&pid, argv[0], &fa, &attr, argv.data(), envp.data());
  posix_spawnattr_destroy(&attr);
  posix_spawn_file_actions_destroy(&fa);
  // While the test held a write end of the outputs, reading them would never reach the end.
  close(in[0]);
  close(out[1]);
  close(err[1]);
  in_ = in[1];
  out_ = out[0];
  err_ = err[0];
  if (rc == 0) pid_ = pid;
  // A child that stops reading must not kill the test with SIGPIPE.
  signal(SIGPIPE, SIG_IGN);
}

ChildProcess::~ChildProcess() {
  if (pid_ > 0) {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
  for (int fd : {in_, out_, err_})
    if (fd >= 0) close(fd);
}

bool ChildProcess::write(const std::string& text) {
  if (in_ < 0) return false;
  std::size_t done = 0;
  while (done < text.size()) {
    // A pipe may take only part of the text, so the loop goes on from where the last write
    // stopped.
    ssize_t n = ::write(in_, text.data() + done, text.size() - done);
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

void ChildProcess::closeInput() {
  if (in_ >= 0) close(in_);
  in_ = -1;
}

// Reads what is ready on either output, waiting up to `timeoutMs`; false when both
// outputs are closed.
bool ChildProcess::pump(int timeoutMs) {
  pollfd fds[2];
  int n = 0;
  if (out_ >= 0) fds[n++] = {out_, POLLIN, 0};
  if (err_ >= 0) fds[n++] = {err_, POLLIN, 0};
  if (n == 0) return false;
  // A timeout also returns true: false is kept for both outputs being closed.
  if (poll(fds, static_cast<nfds_t>(n), timeoutMs) <= 0) return true;
  for (int i = 0; i < n; ++i) {
    // A hang-up can arrive with data still in the pipe, so it is read too; only a read of 0 or an
    // error closes the descriptor.
    if ((fds[i].revents & (POLLIN | POLLHUP | POLLERR)) == 0) continue;
    char buf[65536];
    ssize_t got = read(fds[i].fd, buf, sizeof buf);
    bool isOut = fds[i].fd == out_;
    if (got <= 0) {
      close(fds[i].fd);
      (isOut ? out_ : err_) = -1;
    } else if (isOut) {
      outBuf_.append(buf, static_cast<std::size_t>(got));
      // readLine() eats outBuf_, while allOut_ keeps the full output for finish().
      allOut_.append(buf, static_cast<std::size_t>(got));
    } else {
      errBuf_.append(buf, static_cast<std::size_t>(got));
    }
  }
  return true;
}

bool ChildProcess::readLine(std::string& line, int timeoutMs) {
  long long end = nowMs() + timeoutMs;
  while (true) {
    // Buffered lines are served before the deadline and end checks. After "a\nb" and the end of
    // output, "a" is returned and then false; "b" still shows in the result of finish().
    if (std::size_t nl = outBuf_.find('\n'); nl != std::string::npos) {
      line = outBuf_.substr(0, nl);
      outBuf_.erase(0, nl + 1);
      return true;
    }
    long long left = end - nowMs();
    if (left <= 0 || out_ < 0) return false;
    pump(static_cast<int>(left));
  }
}

std::string ChildProcess::errorSoFar() {
  while (err_ >= 0) {
    pollfd p{err_, POLLIN, 0};
    if (poll(&p, 1, 0) <= 0) break;
    pump(0);
  }
  return errBuf_;
}

ProcessResult ChildProcess::finish(int timeoutMs) {
  ProcessResult r;
  closeInput();
  long long end = nowMs() + timeoutMs;
  while (out_ >= 0 || err_ >= 0) {
    long long left = end - nowMs();
    if (left <= 0) {
      r.timedOut = true;
      break;
    }
    pump(static_cast<int>(std::min<long long>(left, 100)));
  }
  if (pid_ > 0) {
    int raw = 0;
    while (true) {
      // waitpid has no time limit, so the exit is polled every 2 ms. One try is made even after
      // the deadline, so a child that has already exited keeps its own status.
      pid_t w = waitpid(pid_, &raw, WNOHANG);
      if (w == pid_) break;
      if (nowMs() >= end) {
        r.timedOut = true;
        kill(pid_, SIGKILL);
        waitpid(pid_, &raw, 0);
        break;
      }
      usleep(2000);
    }
    r.status = exitStatusOf(raw);
    // The pid may be reused once reaped, so the destructor must not signal it.
    pid_ = -1;
  }
  r.out = allOut_;
  r.err = errBuf_;
  return r;
}

ProcessResult runProcess(const std::vector<std::string>& args, const std::string& input,
                         const std::vector<std::string>& env, int timeoutMs) {
  ChildProcess p(args, env);
  if (!p.started()) return {127, false, "", "cannot start " + args.at(0)};
  p.write(input);
  return p.finish(timeoutMs);
}

TempDir::TempDir() {
  // mkdtemp replaces the X's in place. On failure path_ stays empty and the destructor removes
  // nothing.
  std::string tmpl = (std::filesystem::temp_directory_path() / "vr-test-XXXXXX").string();
  if (mkdtemp(tmpl.data()) != nullptr) path_ = tmpl;
}

TempDir::~TempDir() {
  std::error_code ec;
  if (!path_.empty()) std::filesystem::remove_all(path_, ec);
}

std::string TempDir::write(const std::string& name, const std::string& contents) const {
  std::string p = file(name);
  // The temporary stream closes at the end of this statement, so the contents are written out
  // before the path is returned.
  std::ofstream(p, std::ios::binary) << contents;
  return p;
}

}  // namespace vr::testing
