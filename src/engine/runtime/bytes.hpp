#pragma once

#include <string>
#include <string_view>

namespace qm {

/// Raw data. It is a string so that files, texts and packets pass between each other without a copy.
using bytes = std::string;
using bytes_view = std::string_view;

}  // namespace qm
