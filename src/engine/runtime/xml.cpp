/*
 * Reads XML through rapidxml and hides its null pointers behind elements that may be missing, so
 * lookups can be chained without checks. A document measures the nesting of its text first and
 * parses it only if that is within the limit. After either kind of failure it holds no tree, and
 * `root` gives a missing element.
 */
#include "engine/runtime/xml.hpp"

#include <cmath>
#include <cstdlib>
#include <rapidxml/rapidxml.hpp>

namespace qm {
namespace {

/// The parser recurses once for each level, so a hostile file must not be let near it.
bool nests_too_deep(const std::string& text) {
  constexpr int MAX_DEPTH = 64;
  int depth = 0;
  bool in_tag = false;
  char quote = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // At the last character, `next` is the string's terminating null, which matches none of the
    // tests.
    const char here = text[i], next = text[i + 1];
    if (quote) {
      // Inside quotes, '>' and '/' are plain text and must not end the tag or change the depth.
      if (here == quote) quote = 0;
    } else if (in_tag) {
      if (here == '"' || here == '\'') quote = here;
      if (here == '/' && next == '>') --depth;
      in_tag = here != '>';
    } else if (here == '<' && next == '/') {
      // Held at zero, so that surplus end tags do not offset later start tags.
      depth = std::max(0, depth - 1);
    } else if (here == '<' && next != '?' && next != '!') {
      in_tag = true;
      if (++depth > MAX_DEPTH) return true;
    }
  }
  return false;
}

}  // namespace

xml_element xml_element::child(const char* name) const {
  return xml_element(node_ ? node_->first_node(name, 0, false) : nullptr);
}

std::vector<xml_element> xml_element::children(const char* name) const {
  std::vector<xml_element> found;
  for (const auto* each = child(name).node_; each; each = each->next_sibling(name, 0, false)) found.emplace_back(each);
  return found;
}

std::string xml_element::text(const char* attribute) const {
  const auto* found = node_ ? node_->first_attribute(attribute, 0, false) : nullptr;
  return found ? std::string(found->value(), found->value_size()) : std::string();
}

double xml_element::number(const char* attribute, double fallback) const {
  const std::string written = text(attribute);
  char* end = nullptr;
  const double value = std::strtod(written.c_str(), &end);
  // "12px" gives 12, while a missing attribute, "abc" and "inf" give the fallback.
  return end != written.c_str() && std::isfinite(value) ? value : fallback;
}

xml_document::xml_document(std::string text) : text_(std::move(text)) {
  if (nests_too_deep(text_)) return;
  document_ = std::make_unique<rapidxml::xml_document<char>>();
  try {
    // Parses in place: the nodes point into `text_`, which must stay unchanged for as long as they
    // are used.
    document_->parse<0>(text_.data());
  } catch (const rapidxml::parse_error&) {
    document_.reset();
  }
}

// Defined here because the header only declares the rapidxml type that the destructor must delete.
xml_document::~xml_document() = default;

const rapidxml::xml_node<char>* xml_document::as_node() const { return document_.get(); }

}  // namespace qm
