/*
 * Keeps the results of slow work on disk, one file for each key. The key's pieces are joined and
 * hashed into a file name. An entry that is found is marked as used and split into its pieces
 * again; otherwise it is made under a lock, so that processes sharing the folder do not make it
 * twice. Pruning goes by the time of last use.
 */
#include "pack/support/cache.hpp"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <charconv>
#include <optional>

#include "host/posix/codecs.hpp"

namespace qm::pack {
namespace {

// Counted from the last use, since look_up() renews an entry's time.
constexpr std::chrono::days SHELF_LIFE{30};

/// Each piece follows its length and a colon, so no two lists join to the same text.
template <class Pieces>
bytes join(const Pieces& pieces) {
  // "ab" and "c" become "2:2:ab1:c".
  bytes joined = fmt::format("{}:", pieces.size());
  for (const bytes_view piece : pieces) joined.append(fmt::format("{}:", piece.size())).append(piece);
  return joined;
}

// Takes the number and its colon off the front of the text. After a failure the text may have
// moved, so split() gives up at once.
std::optional<std::size_t> take_number(bytes_view& text) {
  std::size_t number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  text.remove_prefix(end - text.data());
  if (error != std::errc{} || !text.starts_with(':')) return std::nullopt;
  text.remove_prefix(1);
  return number;
}

/// Nothing when the text is cut short.
std::optional<std::vector<bytes>> split(bytes_view joined) {
  const auto count = take_number(joined);
  if (!count) return std::nullopt;
  std::vector<bytes> pieces;
  while (pieces.size() < *count) {
    const auto size = take_number(joined);
    // substr() would quietly return a shorter piece, so the size is checked first.
    if (!size || *size > joined.size()) return std::nullopt;
    pieces.emplace_back(joined.substr(0, *size));
    joined.remove_prefix(*size);
  }
  return pieces;
}

std::string name_of(const cache::inputs& key) {
  std::string name;
  for (const unsigned char byte : posix_codecs().sha1(join(key))) name += fmt::format("{:02x}", byte);
  return name;
}

std::optional<std::vector<bytes>> look_up(const fs::path& entry) {
  std::error_code missing;
  // Renews the entry and finds out whether it exists in one step. An entry that is cut short
  // counts as missing and is made again.
  fs::last_write_time(entry, fs::file_time_type::clock::now(), missing);
  return missing ? std::nullopt : split(read_file(entry));
}

/// Held by one thread of one process at a time, and let go even when that process is killed.
class file_lock {
 public:
  // Closed on exec, because a program started while the lock is held would otherwise inherit the
  // descriptor and could keep the lock alive.
  explicit file_lock(const fs::path& file) : descriptor_(open(file.c_str(), O_CREAT | O_RDWR | O_CLOEXEC, 0644)) {
    if (descriptor_ < 0) throw file_error(file, "cannot be written");
    flock(descriptor_, LOCK_EX);
  }
  // A copy would close the same descriptor twice.
  file_lock(const file_lock&) = delete;
  file_lock& operator=(const file_lock&) = delete;
  ~file_lock() { close(descriptor_); }

 private:
  int descriptor_;
};

}  // namespace

fs::path cache::default_folder() {
  const char* caches = std::getenv("XDG_CACHE_HOME");
  const char* home = std::getenv("HOME");
  // An empty variable counts as unset; without a home either, the temporary folder serves.
  const fs::path base = caches && *caches ? caches : home ? fs::path(home) / ".cache" : fs::temp_directory_path();
  return base / "questmarch-pack";
}

bytes cache::fetch(const inputs& key, const std::function<bytes()>& make) {
  return std::move(fetch_all(key, [&] { return std::vector{make()}; }).at(0));
}

std::vector<bytes> cache::fetch_all(const inputs& key, const std::function<std::vector<bytes>()>& make) {
  const fs::path entry = folder_ / (name_of(key) + ".made");
  if (auto found = look_up(entry)) return *std::move(found);

  fs::create_directories(folder_);
  const file_lock lock(fs::path(entry).replace_extension(".lock"));
  // Another holder may have made the entry while this one waited for the lock.
  if (auto found = look_up(entry)) return *std::move(found);
  std::vector<bytes> results = make();
  // Written after the work is done, so if that throws, nothing is stored and the lock is let go.
  write_file(entry, join(results));
  ++made_;
  return results;
}

void cache::prune() const {
  const auto oldest = fs::file_time_type::clock::now() - SHELF_LIFE;
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(folder_, error)) {
    const bool is_ours = entry.path().extension() == ".made" || entry.path().extension() == ".lock";
    // A failed time query returns the earliest time there is, which would look old; hence the
    // check of the error after it.
    if (is_ours && entry.last_write_time(error) < oldest && !error) fs::remove(entry, error);
  }
}

}  // namespace qm::pack
