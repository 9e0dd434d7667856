/*
 * Builds a ZIP archive in memory: contents are deflated in parallel, then written one after the
 * other behind their local headers, while the central directory grows beside them and is appended
 * with the end record. Every number passes through `little_endian`, which throws on what does not
 * fit, so sizes and offsets stay below 4 GiB and entries below 65536.
 */
#include "pack/archive.hpp"

#define ZLIB_CONST
#include <zlib.h>

#include <algorithm>
#include <optional>

#include "pack/support/parallel.hpp"

namespace qm::pack {
namespace {

// Written lowest byte first, the signatures begin with the letters PK: this one becomes 50 4B 03
// 04.
constexpr std::uint32_t LOCAL_HEADER = 0x04034B50;
constexpr std::uint32_t CENTRAL_HEADER = 0x02014B50;
constexpr std::uint32_t END_RECORD = 0x06054B50;
// Version 2.0 of the format, which a reader needs for Deflate.
constexpr int ZIP_VERSION = 20;
constexpr int UTF8_NAMES = 1 << 11;
constexpr int STORED = 0;
constexpr int DEFLATED = 8;
// A DOS date holds the years since 1980 from bit 9 up, the month from bit 5 and the day below: 0,
// 1 << 5 and 1 make 0x21.
constexpr int JANUARY_1_1980 = 0x21;

/// Deflating these again would cost the player time and save nothing.
constexpr std::array PACKED_ENDINGS{".png", ".jpg", ".mp3", ".skel"};

template <std::size_t SIZE>
bytes little_endian(std::uint64_t number) {
  // With a size of 2, 65536 >> 16 leaves 1 and throws, while 65535 passes. The size must stay
  // below 8, as a shift by 64 bits is undefined.
  if (number >> (8 * SIZE) != 0) throw std::runtime_error("is too large for a ZIP archive");
  bytes field;
  for (; field.size() < SIZE; number >>= 8) field += static_cast<char>(number & 0xFF);
  return field;
}

constexpr auto u16 = little_endian<2>;
constexpr auto u32 = little_endian<4>;

bytes raw_deflate(bytes_view plain) {
  z_stream stream{};
  // Negative window bits leave out the zlib header and checksum, which have no place in a ZIP
  // entry.
  deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -MAX_WBITS, MAX_MEM_LEVEL, Z_DEFAULT_STRATEGY);
  // Room for the worst case, so that a single call can finish the stream.
  bytes packed(deflateBound(&stream, plain.size()), '\0');
  stream.next_in = reinterpret_cast<const Bytef*>(plain.data());
  stream.avail_in = static_cast<uInt>(plain.size());
  stream.next_out = reinterpret_cast<Bytef*>(packed.data());
  stream.avail_out = static_cast<uInt>(packed.size());
  const int status = deflate(&stream, Z_FINISH);
  packed.resize(stream.total_out);
  deflateEnd(&stream);
  // Checked only after `deflateEnd`, so that the stream's memory is freed before the throw.
  if (status != Z_STREAM_END) throw std::runtime_error("cannot be deflated");
  return packed;
}

struct entry {
  std::string_view name;
  bytes_view plain;
  std::optional<bytes> deflated;

  bytes_view data() const { return deflated ? *deflated : plain; }

  /// The fields that the local and the central header have in common.
  bytes description() const {
    // ZIP wants the checksum of the plain content, even where the entry is deflated.
    const auto checksum = crc32_z(0, reinterpret_cast<const Bytef*>(plain.data()), plain.size());
    return u16(ZIP_VERSION) + u16(UTF8_NAMES) + u16(deflated ? DEFLATED : STORED) + u16(0) + u16(JANUARY_1_1980) +
           u32(checksum) + u32(data().size()) + u32(plain.size()) + u16(name.size()) + u16(0);
  }
};

}  // namespace

bytes make_archive(const file_set& files, cache& store) {
  std::vector<entry> entries;
  for (const auto& [name, content] : files) entries.push_back({name, content});
  parallel_for(entries.size(), [&](std::size_t index) {
    entry& file = entries[index];
    if (std::ranges::any_of(PACKED_ENDINGS, [&](const char* ending) { return file.name.ends_with(ending); })) return;
    // The recipe's name is part of the key. It has to change along with `raw_deflate`, or a result
    // stored by the former code would still match.
    file.deflated = store.fetch({"deflate 1", file.plain}, [&] { return raw_deflate(file.plain); });
  });

  bytes archive, directory;
  for (const entry& file : entries) {
    const bytes description = file.description();
    // Two bytes each for the comment's length, the disk and the internal attributes, and four for
    // the external ones.
    const bytes no_comment_disk_or_attributes(10, '\0');
    directory += u32(CENTRAL_HEADER) + u16(ZIP_VERSION) + description + no_comment_disk_or_attributes;
    // The archive's size is this entry's offset only until its local header is appended, so this
    // comes first.
    directory.append(u32(archive.size())).append(file.name);
    archive.append(u32(LOCAL_HEADER)).append(description).append(file.name).append(file.data());
  }
  const bytes count = u16(entries.size());
  const bytes end = u32(END_RECORD) + u32(0) + count + count + u32(directory.size()) + u32(archive.size()) + u16(0);
  return std::move(archive) + directory + end;
}

}  // namespace qm::pack
