#include "host/posix/dialogs.hpp"

#include "host/posix/disk.hpp"

namespace qm {
namespace {

/// Far more than any file of ours; a film chosen by mistake is not read into memory.
constexpr std::uintmax_t MAX_OPENED_SIZE = 16 << 20;

}  // namespace

dialog_answer use_chosen_file(const std::filesystem::path& chosen, const std::optional<bytes>& content) {
  if (content) return {write_file(chosen, *content) ? dialog_result::done : dialog_result::failed};

  std::error_code ignored;
  if (std::filesystem::file_size(chosen, ignored) > MAX_OPENED_SIZE) return {dialog_result::failed};
  auto opened = read_file(chosen);
  return opened ? dialog_answer{dialog_result::done, std::move(*opened)} : dialog_answer{dialog_result::failed};
}

}  // namespace qm
