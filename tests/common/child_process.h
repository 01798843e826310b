#pragma once
// Real processes for the tests: a child running a piece of the test, its exit code, and a
// signal from one process to another.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <functional>

// Runs body in a child process; its exit code is 0 when body returned true.
inline pid_t Child(const std::function<bool()>& body) {
  std::fflush(nullptr);
  pid_t pid = fork();
  if (pid == 0) _exit(body() ? 0 : 1);
  return pid;
}

// The child's exit code; -1 when it did not exit (it was killed).
inline int ExitCode(pid_t pid) {
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A one-way signal from one process to another (made before the fork).
class Signal {
 public:
  Signal() { EXPECT_EQ(pipe(fds_), 0); }
  ~Signal() {
    close(fds_[0]);
    close(fds_[1]);
  }
  Signal(const Signal&) = delete;
  Signal& operator=(const Signal&) = delete;
  void Give() { EXPECT_EQ(write(fds_[1], "x", 1), 1); }
  // Waits for the signal; false when the giver ended without giving it.
  bool Await() {
    char c;
    return read(fds_[0], &c, 1) == 1;
  }

 private:
  int fds_[2];
};
