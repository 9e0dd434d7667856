#include "engine/ports/ports.hpp"

#include <optional>
#include <stdexcept>

#include "engine/runtime/singleton.hpp"

namespace qm {
namespace {

/// A singleton, so that the ports end with the runtime's scope, after every singleton made since.
class installed_ports : public singleton<installed_ports> {
 public:
  std::optional<ports> all;

 private:
  friend singleton;
  installed_ports() = default;
};

}  // namespace

void install_ports(const ports& host_ports) { installed_ports::getInstance().all.emplace(host_ports); }

const ports& host_ports() {
  const installed_ports* installed = installed_ports::existing();
  if (!installed || !installed->all) throw std::logic_error("[ports] none are installed");
  return *installed->all;
}

}  // namespace qm
