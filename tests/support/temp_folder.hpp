#pragma once

#include "host/posix/temp_folder.hpp"

namespace qm::test {
using qm::temp_folder;
}
