// A child program of a test that reports on its standard output: started with that output
// on a pipe, and handed over once it has written its first line, "ready".
#pragma once

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

extern char** environ;

namespace testsupport {

struct ReportingChild {
  pid_t pid = -1;  // -1 when it did not start or never said it was ready
  int out = -1;    // the reading end of its standard output
};

// Runs `program` with `argument` and waits for its "ready".
inline ReportingChild startReporting(const std::string& program, const std::string& argument) {
  int out[2];
  if (::pipe(out) != 0) return {};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  char* argv[] = {const_cast<char*>(program.c_str()), const_cast<char*>(argument.c_str()), nullptr};
  ReportingChild child;
  const int rc = posix_spawn(&child.pid, program.c_str(), &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(out[1]);
  char ready[6] = {};
  if (rc != 0 || ::read(out[0], ready, sizeof ready) != sizeof ready) {
    if (rc == 0) {
      ::kill(child.pid, SIGKILL);
      ::waitpid(child.pid, nullptr, 0);
    }
    ::close(out[0]);
    return {};
  }
  child.out = out[0];
  return child;
}

}  // namespace testsupport
