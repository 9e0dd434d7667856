/*
 * Installs the ports before it fetches the display tree, which the renderer gets only if `draws`
 * is set.
 */
#include "host/common/engine_start.hpp"

#include "engine/display/display_tree.hpp"
#include "engine/render/renderer.hpp"

namespace qm {

void start_engine(const ports& host_ports, bool draws) {
  install_ports(host_ports);
  display_tree& tree = display_tree::getInstance();
  if (draws) renderer::getInstance().show(tree);
}

}  // namespace qm
