/*
 * Prepares SVG files and draws them. load_svg joins a file with shared definitions and borrowed
 * files, and then checks the references; apply_palette and apply_options vary the text for a rig;
 * a drawing hands the result to librsvg and renders it through Cairo into a bitmap. Between these
 * steps the SVG travels as plain text, so each step that needs elements parses it anew into an
 * svg_tree. Bad input ends in an exception.
 */
#include "pack/art/svg.hpp"

#include <fmt/format.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <rapidxml/rapidxml.hpp>
#include <rapidxml/rapidxml_print.hpp>

#include "host/posix/c_handle.hpp"
#include "pack/art/raster.hpp"

namespace qm::pack {
namespace {

using xml_node = rapidxml::xml_node<>;

constexpr std::string_view SHARED_DEFINITIONS = "_defs.svg";
constexpr std::string_view BORROW = "<?borrow ";
constexpr std::size_t COLOR_LENGTH = std::string_view("#rrggbb").size();
constexpr double LARGEST_SIDE = 16384;

/// An SVG's elements, parsed in place.
class svg_tree {
 public:
  // Works on a copy, since the parser writes into the text it reads. Names and values of the nodes
  // point into that copy, so none of them may be used after the tree is gone.
  explicit svg_tree(const std::string& svg) : text_(svg) {
    try {
      document_->parse<rapidxml::parse_validate_closing_tags>(text_.data());
    } catch (const rapidxml::parse_error& error) {
      const auto line = 1 + std::count(svg.begin(), svg.begin() + (error.where<char>() - text_.data()), '\n');
      throw std::runtime_error(fmt::format("line {}: {}", line, error.what()));
    }
    if (!document_->first_node("svg")) throw std::runtime_error("has no <svg> element");
  }

  xml_node& root() const { return *document_->first_node("svg"); }

 private:
  std::string text_;
  std::unique_ptr<rapidxml::xml_document<>> document_ = std::make_unique<rapidxml::xml_document<>>();
};

/// Checked before anything is spliced in, so that a complaint names the right file and line.
std::string read_well_formed(const fs::path& file) {
  std::string svg = read_file(file);
  try {
    svg_tree{svg};
  } catch (const std::runtime_error& error) {
    throw file_error(file, error.what());
  }
  // A root closed in its own tag parses well but has no end tag, which body_of needs.
  if (svg.rfind("</svg") == std::string::npos) throw file_error(file, "is empty");
  return svg;
}

// The first ">" after "<svg" counts as the end of the tag, so attributes of the root must write
// theirs as an entity.
std::size_t start_of_body(const std::string& svg) { return svg.find('>', svg.find("<svg")) + 1; }

std::string lower_case(std::string text) {
  for (char& letter : text) letter = g_ascii_tolower(letter);
  return text;
}

void remove_unwanted(xml_node& parent, const std::set<std::string>& options) {
  for (xml_node* child = parent.first_node(); child;) {
    // Fetched first, because a removed node no longer leads to its sibling.
    xml_node* const next = child->next_sibling();
    const auto* option = child->first_attribute("data-option");
    const auto* unless = child->first_attribute("data-unless");
    // An element with both attributes stays only if both allow it. Children are looked at only
    // within elements that stay.
    if ((option && !options.contains(option->value())) || (unless && options.contains(unless->value()))) {
      parent.remove_node(child);
    } else {
      remove_unwanted(*child, options);
    }
    child = next;
  }
}

/// The ids that an attribute's value or a style sheet names as "url(#id)".
std::vector<std::string_view> urls_in(std::string_view css) {
  constexpr std::string_view OPENING = "url(";
  std::vector<std::string_view> ids;
  for (std::size_t at = 0; (at = css.find(OPENING)) != css.npos;) {
    // Skips blanks and quotes before the id. If nothing follows, the search yields npos, and the
    // limit keeps the prefix within the text.
    css.remove_prefix(std::min(css.find_first_not_of(" '\"", at + OPENING.size()), css.size()));
    // From url( "#glow" ) the text left is #glow" ), where the quote at 5 ends the id: 4 letters
    // from 1 give "glow".
    if (css.starts_with('#')) ids.push_back(css.substr(1, css.find_first_of(" '\")") - 1));
  }
  return ids;
}

/// Follows every reference of what is drawn. A definition that nothing uses may well name what only its users have.
class reference_walk {
 public:
  // Everything is indexed first, since a reference may name an element further down. Ids in style
  // sheets are followed whether or not a rule applies to anything, as selectors are not evaluated.
  explicit reference_walk(const xml_node& root) {
    index(root);
    for (const std::string_view id : in_style_sheets_) follow(id);
    visit(root);
  }

  std::set<std::string_view> missing;

 private:
  void index(const xml_node& node) {
    // Of several elements with the same id, the first one counts.
    if (const auto* id = node.first_attribute("id")) by_id_.emplace(id->value(), &node);
    for (const xml_node* child = node.first_node(); child; child = child->next_sibling()) {
      if (is_named(node, "style")) std::ranges::copy(urls_in(child->value()), std::back_inserter(in_style_sheets_));
      index(*child);
    }
  }

  void visit(const xml_node& node) {
    // Ends circles of references and spares elements that many others use.
    if (!visited_.insert(&node).second) return;
    for (const auto* attribute = node.first_attribute(); attribute; attribute = attribute->next_attribute()) {
      const std::string_view name = attribute->name(), value = attribute->value();
      // Matches "href" with or without a prefix. Links to anything but an id in the same document
      // are passed over.
      if (name.ends_with("href") && value.starts_with('#')) follow(value.substr(1));
      for (const std::string_view id : urls_in(value)) follow(id);
    }
    for (const xml_node* child = node.first_node(); child; child = child->next_sibling()) {
      // Definitions and symbols are not drawn where they stand, so they are visited only when
      // follow leads to them.
      if (!is_named(*child, "defs") && !is_named(*child, "symbol")) visit(*child);
    }
  }

  void follow(std::string_view id) {
    if (const auto found = by_id_.find(id); found != by_id_.end()) return visit(*found->second);
    missing.insert(id);
  }

  static bool is_named(const xml_node& node, std::string_view name) { return node.name() == name; }

  std::map<std::string_view, const xml_node*> by_id_;
  std::vector<std::string_view> in_style_sheets_;
  std::set<const xml_node*> visited_;
};

/// The painter would leave out what it cannot find, without a word.
void check_references(const fs::path& file, const std::string& svg) {
  // The missing ids are views into this tree, so it must live until the message is made.
  const svg_tree tree(svg);
  const auto missing = reference_walk(tree.root()).missing;
  if (!missing.empty()) throw file_error(file, fmt::format("refers to the missing #{}", fmt::join(missing, ", #")));
}

// Takes over the error: its message is copied before it is freed. A null error is allowed and
// gives the general message. Only the first line is kept.
[[noreturn]] void rethrow(GError* error) {
  const std::string message = error ? error->message : "cannot be drawn";
  g_clear_error(&error);
  throw std::runtime_error(message.substr(0, message.find('\n')));
}

// The root's own tag is left behind, so namespace prefixes declared there must also be declared by
// the SVG that takes in the body.
std::string body_of(const std::string& svg) {
  const std::size_t start = start_of_body(svg);
  return svg.substr(start, svg.rfind("</svg") - start);
}

std::string with_shared_definitions(const fs::path& file, const fs::path& content) {
  std::string svg = read_well_formed(file);
  // Walks from the file's folder up to and including the content folder. Each insertion goes to
  // the start of the body, so definitions from outer folders end up before those from inner ones.
  // For a file outside the content folder the walk ends at the top of its path.
  for (fs::path folder = file.parent_path(); folder.has_relative_path(); folder = folder.parent_path()) {
    if (fs::exists(folder / SHARED_DEFINITIONS)) {
      svg.insert(start_of_body(svg), body_of(read_well_formed(folder / SHARED_DEFINITIONS)));
    }
    if (folder == content) break;
  }
  return svg;
}

}  // namespace

std::string load_svg(const fs::path& file, const fs::path& content) {
  std::string svg = with_shared_definitions(file, content);
  for (std::size_t at = svg.find(BORROW); at != std::string::npos; at = svg.find(BORROW, at)) {
    const std::size_t name = at + BORROW.size(), end = svg.find("?>", name);
    // The name is a path from the content folder. Its end is sure to be found, because an unclosed
    // instruction would have failed to parse.
    const std::string lender = svg.substr(name, end - name);
    if (!fs::exists(content / lender)) throw file_error(file, "borrows the missing " + lender);
    const std::string lent = body_of(with_shared_definitions(content / lender, content));
    svg.replace(at, end + 2 - at, "<defs>" + lent + "</defs>");
    // Goes on behind the borrowing instructions that the lent text may hold, so borrowing is one
    // level deep, and two files that borrow each other cannot loop for ever.
    at += lent.size();
  }
  // Only now, as a reference may lead to a shared or borrowed definition.
  check_references(file, svg);
  return svg;
}

std::string apply_palette(std::string svg, const std::map<std::string, std::string>& palette) {
  std::map<std::string, std::string> swaps;
  for (const auto& [from, to] : palette) {
    if (from.size() != COLOR_LENGTH || to.size() != COLOR_LENGTH || from[0] != '#' || to[0] != '#') {
      throw std::runtime_error(fmt::format("palette: {} and {} must both be like #rrggbb", from, to));
    }
    swaps[lower_case(from)] = to;
  }
  // The search resumes behind the "#" just handled, so a new colour is not swapped again: red to
  // blue and blue to red exchange the two. Both have the same length, so the text does not shift.
  // Short forms like #f00 and colour names stay as they are; of #rrggbbaa the last two digits
  // stay.
  for (std::size_t at = svg.find('#'); at != std::string::npos; at = svg.find('#', at + 1)) {
    const auto swap = swaps.find(lower_case(svg.substr(at, COLOR_LENGTH)));
    if (swap != swaps.end()) svg.replace(at, COLOR_LENGTH, swap->second);
  }
  return svg;
}

std::string apply_options(const std::string& svg, const std::set<std::string>& options) {
  const svg_tree tree(svg);
  remove_unwanted(tree.root(), options);
  std::string chosen;
  // Prints the root alone, so a declaration or document type before it is dropped. Indenting would
  // add blanks, which could show up within text.
  rapidxml::print(std::back_inserter(chosen), tree.root(), rapidxml::print_no_indenting);
  return chosen;
}

std::vector<std::string> top_level_groups(const std::string& svg) {
  const svg_tree tree(svg);
  std::vector<std::string> ids;
  // Groups without an id are left out, and so are not drawn as parts. The ids are copied, because
  // the tree ends with this function.
  for (const xml_node* group = tree.root().first_node("g"); group; group = group->next_sibling("g")) {
    if (const auto* id = group->first_attribute("id")) ids.emplace_back(id->value());
  }
  return ids;
}

std::string escape_xml(std::string_view text) {
  const c_handle<char, g_free> escaped(g_markup_escape_text(text.data(), std::ssize(text)));
  return escaped.get();
}

std::string painter_version() {
  return fmt::format("librsvg {}.{}.{}, cairo {}", rsvg_major_version, rsvg_minor_version, rsvg_micro_version,
                     cairo_version_string());
}

drawing::drawing(const std::string& svg) {
  GError* error = nullptr;
  RsvgHandle* handle = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error);
  if (!handle) rethrow(error);
  // The deleter is given here, so the header gets by with a mere declaration of the handle's type.
  // Copies of a drawing share the handle.
  handle_.reset(handle, g_object_unref);

  RsvgLength width, height;
  RsvgRectangle box;
  gboolean has_box = false;
  rsvg_handle_get_intrinsic_dimensions(handle, nullptr, &width, nullptr, &height, &has_box, &box);
  // With equal sizes one unit of the viewBox is one unit of the picture, so render can scale by
  // pixels per unit alone. The tolerance allows for rounded numbers.
  if (!has_box || std::abs(box.width - width.length) > 0.01 || std::abs(box.height - height.length) > 0.01) {
    throw std::runtime_error("needs a width, a height and a viewBox of the same size");
  }
  frame_ = {box.x, box.y, box.width, box.height};
}

bitmap drawing::render(double pixels_per_unit, const std::string& id) const {
  const RsvgRectangle viewport{0, 0, frame_.width * pixels_per_unit, frame_.height * pixels_per_unit};
  if (std::min(viewport.width, viewport.height) < 1 || std::max(viewport.width, viewport.height) > LARGEST_SIDE) {
    throw std::runtime_error(fmt::format("cannot be drawn at {} x {} pixels", viewport.width, viewport.height));
  }
  // Rounds the bitmap up but leaves the viewport as it is, so that nothing is stretched: 100.3
  // units at 2 pixels each are drawn 200.6 wide into 201 pixels.
  const int width = static_cast<int>(std::ceil(viewport.width)), height = static_cast<int>(std::ceil(viewport.height));
  std::vector<std::uint32_t> words(static_cast<std::size_t>(width) * height);
  // Cairo draws straight into the words, which start out clear and must outlive the surface. Four
  // bytes per pixel are already aligned as this format asks, so rows need no padding.
  cairo_surface_t* surface = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(words.data()),
                                                                 CAIRO_FORMAT_ARGB32, width, height, width * 4);
  cairo_t* pen = cairo_create(surface);
  GError* error = nullptr;
  const bool is_drawn =
      rsvg_handle_render_layer(handle_.get(), pen, id.empty() ? nullptr : ("#" + id).c_str(), &viewport, &error);
  // Both are released before the error is looked at, because rethrow does not come back. Ending
  // the surface also completes any drawing still pending in the words.
  cairo_destroy(pen);
  cairo_surface_destroy(surface);
  if (!is_drawn) rethrow(error);
  return from_argb(words, width, height);
}

}  // namespace qm::pack
