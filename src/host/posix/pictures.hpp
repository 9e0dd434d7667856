#pragma once

#include "engine/ports/pictures.hpp"
#include "host/common/job_runner.hpp"

namespace qm {

class posix_pictures : public pictures_port {
 public:
  /// A host that draws nothing has no use for pixels and only reads the sizes.
  posix_pictures(job_runner& jobs, bool wants_pixels);

  connection decode(bytes file, std::function<void(std::optional<bitmap>)> on_done) override;
  std::optional<bitmap> decode_now(bytes_view file) override;
  std::optional<bitmap> decode_astc(bytes_view blocks, int width, int height) override;

 private:
  job_runner& jobs_;
  bool wants_pixels_;
};

/// An empty result means failure.
bytes encode_png(const bitmap& opaque_picture);

}  // namespace qm
