#pragma once

#include <filesystem>

#include "engine/ports/text.hpp"

namespace qm {

/// Sets text with Pango and Cairo in the package's own fonts, whatever fonts the machine has. They are opened at the
/// first use, which throws `std::runtime_error` when there are none.
class pango_text : public text_port {
 public:
  explicit pango_text(const std::filesystem::path& package);
  ~pango_text() override;

  text_metrics measure(const text_block& block) override;
  text_picture rasterize(const text_block& block, double pixels_per_unit) override;

 private:
  class typesetter;
  typesetter& setter();

  std::filesystem::path font_folder_;
  std::unique_ptr<typesetter> typesetter_;
};

}  // namespace qm
