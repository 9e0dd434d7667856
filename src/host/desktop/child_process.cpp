/*
 * Starts a program with its standard output on a pipe, which `poll` empties without waiting while
 * it also looks for the program's end.
 */
#include "host/desktop/child_process.hpp"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace qm {

std::unique_ptr<child_process> child_process::start(std::vector<std::string> command) {
  std::vector<char*> arguments;
  // These point into `command`, which lives until the spawn has returned. The null ends the list.
  for (std::string& word : command) arguments.push_back(word.data());
  arguments.push_back(nullptr);

  int ends[2];
  // Neither end passes to the program by itself; only the copy that `adddup2` makes as its
  // standard output does.
  if (pipe2(ends, O_CLOEXEC) != 0) return nullptr;
  const auto [ours, theirs] = ends;
  fcntl(ours, F_SETFL, O_NONBLOCK);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, theirs, STDOUT_FILENO);
  pid_t id = 0;
  const bool started = posix_spawnp(&id, arguments[0], &actions, nullptr, arguments.data(), environ) == 0;
  posix_spawn_file_actions_destroy(&actions);
  close(theirs);

  if (started) return std::unique_ptr<child_process>(new child_process(id, ours));
  close(ours);
  return nullptr;
}

child_process::~child_process() {
  close(output_pipe_);
  // Once waited for, the id may belong to another process, so it must not be killed.
  if (has_ended_) return;
  kill(id_, SIGKILL);
  waitpid(id_, nullptr, 0);
}

std::optional<child_process::result> child_process::poll() {
  // The end is looked for before reading, so that what the program wrote last is still collected
  // before the result is given.
  if (int status = 0; !has_ended_ && waitpid(id_, &status, WNOHANG) == id_) {
    has_ended_ = true;
    result_.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  char piece[1024];
  for (ssize_t size = 0; (size = read(output_pipe_, piece, sizeof piece)) > 0;) result_.output.append(piece, size);
  return has_ended_ ? std::optional(result_) : std::nullopt;
}

}  // namespace qm
