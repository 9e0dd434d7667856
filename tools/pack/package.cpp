/*
 * Makes the game's package from the content folder and brings a folder on disk in line with it.
 * make_package plans the jobs, runs them and then sorts their products into loose files and the
 * archive. The tables are built while planning, not as a job, because the characters they use
 * decide what the font jobs do. write_package works from the finished set and from the list of
 * files that an earlier call left in the folder.
 */
#include "pack/package.hpp"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <sstream>

#include "host/posix/codecs.hpp"
#include "pack/archive.hpp"
#include "pack/art/pictures.hpp"
#include "pack/art/skeletons.hpp"
#include "pack/fonts/fonts.hpp"
#include "pack/sound/sounds.hpp"
#include "pack/support/document.hpp"
#include "pack/tables/tables.hpp"

namespace qm::pack {
namespace {

/// What the game needs before the archive is unpacked, or never takes from it.
constexpr std::array KEPT_IN_PACKAGE{
    "embedded/", "licenses/", "images/full_img/ci/", "images/full_img/title/", "images/login/", "images/common_popup/"};
constexpr std::string_view ENCIPHERED_ENDING = "_e.json";
constexpr std::string_view LIST_OF_FILES = ".contents";
constexpr std::size_t CIPHER_BLOCK = 16;

/// The game's text cipher: zero fill, AES-128-CBC, Base64.
std::string encipher(std::string text, const json& settings) {
  posix_codecs codecs;
  // Rounds up to whole blocks and fills with zero bytes: 20 bytes become 35 / 16 * 16 = 32, while
  // 16 stay 16.
  text.resize((text.size() + CIPHER_BLOCK - 1) / CIPHER_BLOCK * CIPHER_BLOCK);
  const auto cipher = codecs.aes_encrypt(settings.value("crypto_key", ""), settings.value("crypto_iv", ""), text);
  require(cipher.has_value(), "crypto_key and crypto_iv must have 16 characters each");
  return codecs.base64_encode(*cipher);
}

void deliver_tables(pipeline& line, const std::string& folder, const file_set& tables, const json& settings) {
  for (const auto& [name, text] : tables) {
    // Each table is delivered twice, as "data/x.json" and "data/x_e.json" for a table x; arrange
    // tells them apart by the ending.
    line.deliver(folder + name + ".json", text);
    line.deliver((folder + name).append(ENCIPHERED_ENDING), encipher(text, settings));
  }
}

/// Also plans the fonts, which depend on what the tables say.
void make_tables(pipeline& line, const fs::path& settings_file) {
  const table_set tables = build_tables(line.content());
  for (const table_problem& found : tables.problems) line.report(found.file, found.what);
  plan_fonts(line, tables.characters);
  // Settings that cannot be read become a problem of that file, and the rest of the package is
  // still made.
  line.attempt(settings_file, [&] {
    const json settings = read_json(settings_file);
    deliver_tables(line, "data/", tables.data, settings);
    deliver_tables(line, "embedded/lang/", tables.languages, settings);
  });
}

file_set arrange(pipeline& line) {
  file_set package, archived;
  for (const auto& [path, content] : line.products()) {
    if (std::ranges::any_of(KEPT_IN_PACKAGE, [&](const char* folder) { return path.starts_with(folder); })) {
      package[path] = content;
      continue;
    }
    const bool is_table = path.starts_with("data/"), is_enciphered = path.ends_with(ENCIPHERED_ENDING);
    // A plain table goes only under "plain/", an enciphered file only into the archive, and
    // everything else, such as a picture, into both.
    if (!is_table || is_enciphered) archived[path] = content;
    if (!is_enciphered) package["plain/" + path] = content;
  }
  package["resource.zip"] = make_archive(archived, line.store());
  return package;
}

void write_if_changed(const fs::path& file, bytes_view content) {
  if (!fs::exists(file) || read_file(file) != content) write_file(file, content);
}

}  // namespace

file_set make_package(pipeline& line, const fs::path& settings_file) {
  // The longest jobs first, so that no core is left with one of them at the end.
  plan_jpeg_pictures(line);
  plan_sounds(line);
  plan_atlases(line);
  plan_skeletons(line);
  plan_pictures(line);
  make_tables(line, settings_file);
  // Has to come before arrange, which sees just the products delivered so far.
  line.run();
  return arrange(line);
}

void write_package(const file_set& files, const fs::path& folder) {
  const fs::path list = folder / LIST_OF_FILES;
  std::istringstream earlier(fs::exists(list) ? read_file(list) : "");
  for (std::string path; std::getline(earlier, path);) {
    // The list is read back from disk, so a line that is empty, absolute or contains ".." is
    // passed over and cannot point the deletion elsewhere. A listed file that is already gone is
    // no error to fs::remove.
    const bool is_inside = !path.empty() && fs::path(path).is_relative() && path.find("..") == std::string::npos;
    if (is_inside && !files.contains(path)) fs::remove(folder / path);
  }

  std::string paths;
  for (const auto& [path, content] : files) {
    write_if_changed(folder / path, content);
    paths += path + '\n';
  }
  // Written last, so that a call cut short leaves the earlier list for the next one to clean up
  // by.
  write_if_changed(list, paths);
}

}  // namespace qm::pack
