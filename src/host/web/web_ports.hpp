#pragma once

#include <memory>

#include "engine/ports/ports.hpp"
#include "host/web/script.hpp"

namespace qm {

/// The engine's ports in a browser. Each is a thin skin on the member of `page` that has its name; see page/.
class web_ports {
 public:
  explicit web_ports(const script::val& page);
  ~web_ports();

  ports all();
  bool wants_quit() const;

 private:
  struct members;
  std::unique_ptr<members> members_;
};

}  // namespace qm
