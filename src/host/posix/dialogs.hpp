#pragma once

#include <filesystem>

#include "engine/ports/files.hpp"

namespace qm {

/// What a file dialog comes to once its file is chosen: `content` is written there, or without any the file is read.
dialog_answer use_chosen_file(const std::filesystem::path& chosen, const std::optional<bytes>& content);

}  // namespace qm
