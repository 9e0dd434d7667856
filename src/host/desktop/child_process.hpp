#pragma once

#include <sys/types.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace qm {

/// Another program, started without a shell. It is killed if it still runs when this goes.
class child_process {
 public:
  struct result {
    /// -1 when a signal ended it.
    int status = 0;
    std::string output;
  };

  /// The program is looked for on the PATH; null when it cannot be started.
  static std::unique_ptr<child_process> start(std::vector<std::string> command);

  child_process(const child_process&) = delete;
  ~child_process();

  /// Never waits; nothing while the program runs.
  std::optional<result> poll();

 private:
  child_process(pid_t id, int output_pipe) : id_(id), output_pipe_(output_pipe) {}

  pid_t id_;
  int output_pipe_;
  result result_;
  bool has_ended_ = false;
};

}  // namespace qm
