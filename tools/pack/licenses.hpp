#pragma once

#include "pack/pipeline.hpp"

namespace qm::pack {

/// Ships the terms of an installed Debian package whose work goes into the game.
inline void plan_license(pipeline& line, std::string_view package) {
  const fs::path terms = fs::path("/usr/share/doc") / package / "copyright";
  line.plan(terms, [&line, terms, product = "licenses/" + std::string(package) + ".txt"] {
    line.deliver(product, read_file(terms));
  });
}

}  // namespace qm::pack
