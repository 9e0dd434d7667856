#pragma once

#include <filesystem>
#include <list>

#include "engine/ports/files.hpp"
#include "host/common/job_runner.hpp"

namespace qm {

/// The desktop's own file chooser, zenity or kdialog, which runs beside the game. Where there is neither, the file of
/// the default name in `folder` is used.
class desktop_dialogs : public dialogs_port {
 public:
  explicit desktop_dialogs(std::filesystem::path folder);
  ~desktop_dialogs() override;

  connection save_file(const std::string& default_name, bytes content,
                       std::function<void(dialog_answer)> on_done) override;
  connection open_file(const std::string& default_name, std::function<void(dialog_answer)> on_done) override;

  /// Answers for the choosers that have closed.
  void poll();
  bool busy() const { return !open_.empty(); }

 private:
  struct dialog;

  connection show(const std::string& default_name, std::optional<bytes> content,
                  std::function<void(dialog_answer)> on_done);

  std::filesystem::path folder_;
  std::list<dialog> open_;
  job_runner jobs_;
};

}  // namespace qm
