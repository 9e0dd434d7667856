/*
 * Reads a whole ZIP archive into memory first, and only then writes its files to the cache, so a
 * broken archive is refused before anything is written. After that, `schedule_next` and
 * `write_next` take turns, one file for each timer callback, until the list is empty or a write
 * fails. Both ends hand the result to the stored callback.
 */
#include "game/update/util_unzip.hpp"

#include "engine/ports/ports.hpp"
#include "engine/runtime/byte_stream.hpp"
#include "engine/runtime/numbers.hpp"
#include "engine/runtime/runtime.hpp"
#include "engine/runtime/timers.hpp"
#include "game/common_lib/hook/rules_hook.hpp"
#include "game/logic/game/game_enum.hpp"

namespace qm {
namespace {

constexpr bytes_view LOCAL_SIGNATURE = "PK\x03\x04";
constexpr std::uint8_t METHOD_DEFLATE = 8;

// The fixed part of a local header is 30 bytes: 8 + 1 + 9, two sizes of 4 and two lengths of 2.
std::optional<zip_info> read_entry(byte_reader& reader) {
  reader.take(8);  // signature, version, flags
  const bool is_deflated = reader.u8() == METHOD_DEFLATE;
  reader.take(9);  // the method's high byte, time, date, checksum
  const std::size_t packed_size = reader.u32(), size = reader.u32();
  const std::size_t name_length = reader.u16(), extra_length = reader.u16();
  const bytes_view name = reader.take(name_length);
  reader.take(extra_length);
  const bytes_view data = reader.take(packed_size);
  if (reader.failed()) return std::nullopt;

  auto content = is_deflated ? host_ports().codecs.inflate(data, size) : bytes(data);
  if (!content) return std::nullopt;
  return zip_info{std::string(name), std::move(*content)};
}

/// Also for a signature that is cut short.
bool begins_entry(bytes_view rest) {
  return !rest.empty() && LOCAL_SIGNATURE.starts_with(rest.substr(0, LOCAL_SIGNATURE.size()));
}

// The added slashes let one search find ".." at either end too: "a/.." becomes "/a/../" and is
// refused, while "a..b" passes.
bool stays_inside(const std::string& path) {
  return !path.starts_with('/') && path.find('\0') == std::string::npos &&
         ('/' + path + '/').find("/../") == std::string::npos;
}

}  // namespace

std::optional<std::vector<zip_info>> read_zip(bytes_view archive) {
  std::vector<zip_info> files;
  byte_reader reader(archive);
  // What is left unread gives the place of the next header. The loop ends at the first other
  // signature, such as that of the central directory.
  while (begins_entry(archive.substr(archive.size() - reader.remaining()))) {
    auto entry = read_entry(reader);
    if (!entry) return std::nullopt;
    // A name that ends in a slash is a folder, with nothing to write.
    if (!entry->filename.ends_with('/')) files.push_back(std::move(*entry));
  }
  return files;
}

void util_unzip::uncompress(bytes_view archive, std::function<void(bool)> on_done) {
  auto files = read_zip(archive);
  if (!files) return on_done(false);
  data_vec_ = std::move(*files);
  full_data_size_ = data_vec_.size();
  on_done_ = std::move(on_done);
  schedule_next();
}

bool util_unzip::process(const std::string& filename, bytes_view content) {
  return stays_inside(filename) && host_ports().files.write_cache(filename, content);
}

void util_unzip::schedule_next() {
  // The member is emptied before the call, so a callback that starts another archive does not lose
  // its new callback.
  if (data_vec_.empty()) return std::exchange(on_done_, {})(true);
  tick_ = delay(1, [this] { write_next(); });
}

void util_unzip::write_next() {
  // Taken from the back, so removal moves no other file. The reference is dead after `pop_back`.
  const zip_info& file = data_vec_.back();
  if (!process(file.filename, file.content)) {
    data_vec_.clear();
    return std::exchange(on_done_, {})(false);
  }
  data_vec_.pop_back();

  // The size is not zero here, since a file was just written. The first of 4 files gives (4 - 3) /
  // 4, so 25.
  const double percent = static_cast<double>(full_data_size_ - data_vec_.size()) / full_data_size_ * 100;
  rules_hook::get().bus().dispatch(game_enum::EVENT_SET_LOADING_PERCENT, to_int32(round_half_up(percent)));
  schedule_next();
}

}  // namespace qm
