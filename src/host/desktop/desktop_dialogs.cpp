/*
 * Shows file choosers as child processes and turns their output into answers. `show` keeps each
 * running chooser in `open_` with its content and reply, and `poll` must be called regularly to
 * answer for those that have ended. Content that is present means saving, and none means opening.
 */
#include "host/desktop/desktop_dialogs.hpp"

#include "host/desktop/child_process.hpp"
#include "host/posix/dialogs.hpp"

namespace qm {
namespace {

/// With which status both choosers end when the user backs out.
constexpr int CANCELLED_STATUS = 1;

// kdialog is tried only when zenity cannot be started, and null means that neither could.
std::unique_ptr<child_process> start_chooser(const std::string& suggested, bool saves) {
  std::vector<std::string> zenity{"zenity", "--file-selection", "--filename=" + suggested};
  if (saves) zenity.insert(zenity.end(), {"--save", "--confirm-overwrite"});
  if (auto started = child_process::start(zenity)) return started;
  return child_process::start({"kdialog", saves ? "--getsavefilename" : "--getopenfilename", suggested});
}

dialog_answer answer_for(child_process::result chooser, const std::optional<bytes>& content) {
  if (chooser.status == CANCELLED_STATUS) return {dialog_result::cancelled};
  // The chooser ends the path with a newline, which is not part of the name. Only one is removed.
  if (chooser.output.ends_with('\n')) chooser.output.pop_back();
  if (chooser.status != 0 || chooser.output.empty()) return {dialog_result::failed};
  return use_chosen_file(chooser.output, content);
}

}  // namespace

struct desktop_dialogs::dialog {
  std::unique_ptr<child_process> chooser;
  std::optional<bytes> content;
  reply<dialog_answer> answer;
};

desktop_dialogs::desktop_dialogs(std::filesystem::path folder) : folder_(std::move(folder)) {}

// Defaulted here, where `dialog` is complete, because destroying the list needs its definition.
desktop_dialogs::~desktop_dialogs() = default;

connection desktop_dialogs::save_file(const std::string& default_name, bytes content,
                                      std::function<void(dialog_answer)> on_done) {
  return show(default_name, std::move(content), std::move(on_done));
}

connection desktop_dialogs::open_file(const std::string& default_name, std::function<void(dialog_answer)> on_done) {
  return show(default_name, std::nullopt, std::move(on_done));
}

connection desktop_dialogs::show(const std::string& default_name, std::optional<bytes> content,
                                 std::function<void(dialog_answer)> on_done) {
  const std::filesystem::path suggested = folder_ / default_name;
  if (auto chooser = start_chooser(suggested, content.has_value())) {
    // The caller's connection belongs to the reply inside the list entry, so the entry has to stay
    // until it is answered or no longer wanted.
    return open_.emplace_back(std::move(chooser), std::move(content)).answer.bind(std::move(on_done));
  }

  // Owns copies of the path and the content, as `job_runner` asks of its work. `fallback_path`
  // tells the receiver which file was used without a choice.
  const auto use_suggested = [suggested, content = std::move(content)] {
    dialog_answer answer = use_chosen_file(suggested, content);
    answer.fallback_path = suggested;
    return answer;
  };
  return jobs_.request(use_suggested, std::move(on_done));
}

void desktop_dialogs::poll() {
  open_.remove_if([](dialog& each) {
    // Removing the entry destroys its `child_process`, which also kills a chooser that is still
    // open.
    if (!each.answer.wanted()) return true;
    const auto ended = each.chooser->poll();
    if (ended) each.answer(answer_for(*ended, each.content));
    return ended.has_value();
  });
}

}  // namespace qm
