/*
 * Starts a program with empty input and collects its output through a file in a scratch folder,
 * which spares the parent from draining a pipe while the child runs. The file is read after the
 * child has ended, so the output is complete.
 */
#include "pack/support/process.hpp"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "host/posix/temp_folder.hpp"
#include "pack/support/files.hpp"

namespace qm::pack {

std::string run_program(const command_line& command) {
  const temp_folder scratch;
  const fs::path log = scratch / "output";
  posix_spawn_file_actions_t streams;
  posix_spawn_file_actions_init(&streams);
  posix_spawn_file_actions_addopen(&streams, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&streams, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT, 0600);
  // Must follow the opening of standard output: it makes errors go to the same file.
  posix_spawn_file_actions_adddup2(&streams, STDOUT_FILENO, STDERR_FILENO);

  // posix_spawnp wants mutable char pointers, so they point into this copy, which must outlive the
  // call.
  command_line words = command;
  std::vector<char*> arguments;
  for (std::string& word : words) arguments.push_back(word.data());
  arguments.push_back(nullptr);
  pid_t child = 0;
  const int error = posix_spawnp(&child, arguments[0], &streams, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&streams);
  if (error != 0) throw std::runtime_error("cannot run " + command[0] + ": " + std::generic_category().message(error));

  int status = -1;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) continue;
  std::string output = read_file(log);
  // The status is nonzero for a failing exit code and for a death by signal alike.
  if (status != 0) throw std::runtime_error(command[0] + " failed: " + output.substr(0, output.find('\n')));
  return output;
}

}  // namespace qm::pack
