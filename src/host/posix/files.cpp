/*
 * Serves a package folder for reading and a cache folder for reading and writing. The constructor
 * settles the cache path once, and `write_cache` and `remove_cache` pass each relative path
 * through `may_change` before they touch the disk. `load` reads in a job and hands the bytes to a
 * reply, while `read_embedded` reads at once on the calling thread.
 */
#include "host/posix/files.hpp"

#include <fmt/core.h>

#include <algorithm>

#include "host/posix/codecs.hpp"
#include "host/posix/disk.hpp"

namespace qm {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view CACHE_PREFIX = "resources-";
constexpr std::size_t DIGEST_BYTES_IN_NAME = 8;

/// A ZIP file ends with the name, size and checksum of every entry, so its end speaks for all of it.
constexpr std::size_t ARCHIVE_END_BYTES = 512 * 1024;

// Eight digest bytes become 16 hex digits after the prefix. An archive that cannot be read does
// not fail here: the fallback is hashed in its place.
std::string cache_name(const fs::path& archive) {
  std::string name(CACHE_PREFIX);
  for (const unsigned char byte :
       posix_codecs().sha1(read_file(archive, ARCHIVE_END_BYTES).value_or("")).substr(0, DIGEST_BYTES_IN_NAME)) {
    name += fmt::format("{:02x}", byte);
  }
  return name;
}

// Entries without the prefix are left alone, so other content of the cache root survives. A root
// that does not exist yet gives an empty iteration instead of an exception.
void remove_other_caches(const fs::path& kept) {
  std::error_code ignored;
  for (const fs::path& other : fs::directory_iterator(kept.parent_path(), ignored)) {
    if (other != kept && other.filename().string().starts_with(CACHE_PREFIX)) fs::remove_all(other, ignored);
  }
}

}  // namespace

posix_files::posix_files(const fs::path& package, const fs::path& cache_root, bool unpacks_resources, job_runner& jobs)
    : package_(fs::absolute(package)), cache_(package_ / "plain"), cache_is_writable_(unpacks_resources), jobs_(jobs) {
  if (!unpacks_resources) return;
  cache_ = fs::absolute(cache_root) / cache_name(package_ / "resource.zip");
  remove_other_caches(cache_);
}

connection posix_files::load(const std::string& url, std::function<void(std::optional<bytes>)> on_done,
                             std::function<void(load_progress)> on_progress) {
  reply<std::optional<bytes>> answer;
  auto reading = std::make_shared<connection>();
  // The answer owns the read, so dropping it cancels both; that may also happen inside the report of progress.
  connection pending = answer.bind([reading, on_done = std::move(on_done)](auto file) { on_done(std::move(file)); });
  *reading = jobs_.request<std::optional<bytes>>([path = path_of(url)] { return read_file(path); },
                                                 [answer, on_progress = std::move(on_progress)](auto file) {
                                                   // Progress is reported once, as complete and before
                                                   // the answer: a file of 300 bytes gives {300, 300}.
                                                   // A failed read reports none.
                                                   if (file && on_progress) on_progress({file->size(), file->size()});
                                                   answer(std::move(file));
                                                 });
  return pending;
}

std::optional<bytes> posix_files::read_embedded(const std::string& name) {
  return read_file(package_ / "embedded" / name);
}

bool posix_files::write_cache(const std::string& relative_path, bytes_view content) {
  return may_change(relative_path) && write_file(cache_ / relative_path, content);
}

void posix_files::remove_cache(const std::string& relative_path) {
  std::error_code ignored;
  if (may_change(relative_path)) fs::remove(cache_ / relative_path, ignored);
}

// An absolute path is refused because `/` would drop `cache_` in its favour. Whole components are
// compared, so "a/../b" is refused while "a/..b" passes; "a/" has no filename and is refused too.
bool posix_files::may_change(const fs::path& relative_path) const {
  const bool climbs = std::find(relative_path.begin(), relative_path.end(), "..") != relative_path.end();
  return cache_is_writable_ && relative_path.has_filename() && relative_path.is_relative() && !climbs;
}

}  // namespace qm
