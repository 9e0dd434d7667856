#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

#include "engine/runtime/signal.hpp"

namespace qm {

using native_value = std::variant<std::string, std::int32_t, std::uint32_t, double, bool>;

/// The device's store, ads, leaderboards and the like, reached by named calls.
class native_port {
 public:
  virtual ~native_port() = default;

  /// Only queries answer.
  virtual std::optional<std::string> call(const std::string& name, const std::vector<native_value>& arguments) = 0;

  /// A status code and its payload.
  signal<const std::string&, const std::string&> status;
};

/// The scripts of the page that hosts the game. Arguments cross as the text of a JSON array.
class script_port {
 public:
  virtual ~script_port() = default;

  /// False when the page has no such function.
  virtual bool call(const std::string& function, const std::string& json_arguments) = 0;
  /// Who is signed in to the portal behind the page; empty when nobody is.
  virtual std::string user_id() const { return {}; }

  /// The page calls the game: a callback's name and its arguments.
  signal<const std::string&, const std::string&> called;
};

}  // namespace qm
