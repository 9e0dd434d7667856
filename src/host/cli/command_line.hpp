#pragma once

#include <CLI/CLI.hpp>

#include "host/posix/device.hpp"

namespace qm {

/// The command line of a program that runs the game, with the options that all such programs take.
class command_line : public CLI::App {
 public:
  /// The options are written to `device`.
  command_line(const std::string& name, const std::string& description, device_options& device);

  const std::string& mode() const { return mode_; }

  /// Parses the arguments and runs `program`. Any error becomes one line on the standard error; answers with the
  /// status.
  int run(int argc, char** argv, const std::function<void()>& program);

 private:
  void complete_device();

  device_options& device_;
  std::string mode_ = "release_mobile";
};

}  // namespace qm
