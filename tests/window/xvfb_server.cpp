/*
 * Spawns Xvfb in the constructor, learns its display number through a pipe, and stops it in the
 * destructor. Pipe and spawn failures end up in error_, and display_ is assigned last, so
 * running() stays false until a number has arrived.
 */
#include "tests/window/xvfb_server.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

extern char** environ;

namespace vr::testing {

XvfbServer::XvfbServer(int width, int height) {
  int fds[2];
  if (pipe2(fds, O_CLOEXEC) != 0) {
    error_ = "pipe failed";
    return;
  }
  std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
  std::vector<std::string> args = {"Xvfb", "-displayfd", "3", "-screen", "0", screen, "-nolisten", "tcp", "-noreset"};
  std::vector<char*> argv;
  // These pointers refer into args, so args must stay unchanged until the spawn returns.
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t fa;
  posix_spawn_file_actions_init(&fa);
  // The duplicate lacks close-on-exec, so it survives into Xvfb as the descriptor named after
  // -displayfd.
  posix_spawn_file_actions_adddup2(&fa, fds[1], 3);
  posix_spawn_file_actions_addopen(&fa, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&fa, 2, "/dev/null", O_WRONLY, 0);
  int rc = posix_spawnp(&pid_, "Xvfb", &fa, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&fa);
  // With the parent's write end closed, read() returns 0 if Xvfb exits early, instead of poll()
  // waiting out its timeout.
  close(fds[1]);
  if (rc != 0) {
    close(fds[0]);
    pid_ = -1;
    error_ = "Xvfb cannot be started (is the xvfb package installed?)";
    return;
  }
  // Xvfb writes the display number and a newline once it accepts clients.
  std::string number;
  pollfd p{fds[0], POLLIN, 0};
  // The 20 seconds apply to each wait, not the whole loop; "99\n" yields ":99".
  while (poll(&p, 1, 20000) > 0) {
    char c = 0;
    if (read(fds[0], &c, 1) != 1 || c == '\n') break;
    number.push_back(c);
  }
  close(fds[0]);
  if (number.empty()) {
    error_ = "Xvfb did not report a display";
    return;
  }
  display_ = ":" + number;
}

XvfbServer::~XvfbServer() {
  // After a failed start pid_ is -1, which kill() would take as every process it may signal.
  if (pid_ > 0) {
    kill(pid_, SIGTERM);
    // Blocks until Xvfb has exited and reaps it, leaving no zombie.
    waitpid(pid_, nullptr, 0);
  }
}

}  // namespace vr::testing
