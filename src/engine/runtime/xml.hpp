#pragma once

#include <memory>
#include <string>
#include <vector>

namespace rapidxml {
template <class Char>
class xml_node;
template <class Char>
class xml_document;
}  // namespace rapidxml

namespace qm {

/// An element of an `xml_document`, or a missing one, which has no children and no attributes.
class xml_element {
 public:
  explicit xml_element(const rapidxml::xml_node<char>* node = nullptr) : node_(node) {}

  explicit operator bool() const { return node_ != nullptr; }

  /// Names are matched without regard to case.
  xml_element child(const char* name) const;
  std::vector<xml_element> children(const char* name) const;
  std::string text(const char* attribute) const;
  /// `fallback` unless the attribute is a finite number.
  double number(const char* attribute, double fallback = 0) const;

 private:
  const rapidxml::xml_node<char>* node_;
};

class xml_document {
 public:
  explicit xml_document(std::string text);
  ~xml_document();

  /// Missing when the text is not well formed or its root has another name.
  xml_element root(const char* name) const { return xml_element(as_node()).child(name); }

 private:
  const rapidxml::xml_node<char>* as_node() const;

  std::string text_;
  std::unique_ptr<rapidxml::xml_document<char>> document_;
};

}  // namespace qm
