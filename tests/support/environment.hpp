#pragma once

#include <cstdlib>
#include <optional>
#include <string>

namespace qm::test {

/// Sets a variable of the environment for as long as it exists.
class environment_variable {
 public:
  environment_variable(const char* name, const std::string& value) : name_(name) {
    if (const char* before = std::getenv(name)) before_ = before;
    setenv(name, value.c_str(), true);
  }
  environment_variable(const environment_variable&) = delete;
  ~environment_variable() { before_ ? setenv(name_, before_->c_str(), true) : unsetenv(name_); }

 private:
  const char* name_;
  std::optional<std::string> before_;
};

}  // namespace qm::test
