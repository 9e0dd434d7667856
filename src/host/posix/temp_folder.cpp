/*
 * Makes a uniquely named folder below the system's temporary directory, writes files into it and
 * deletes the whole tree with the object.
 */
#include "host/posix/temp_folder.hpp"

#include <cstdlib>

#include "host/posix/disk.hpp"

namespace qm {

namespace fs = std::filesystem;

temp_folder::temp_folder() {
  std::string name = fs::temp_directory_path() / "questmarch-XXXXXX";
  if (!mkdtemp(name.data())) throw std::runtime_error("cannot make " + name);
  path_ = name;
}

temp_folder::~temp_folder() {
  // Given an error code, `remove_all` reports a failed removal there; an exception leaving a
  // destructor would end the program.
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

fs::path temp_folder::write(const fs::path& relative, bytes_view content) const {
  const fs::path file = path_ / relative;
  if (!write_file(file, content)) throw std::runtime_error("cannot write " + file.string());
  return file;
}

}  // namespace qm
