#pragma once

#include "engine/display/image.hpp"
#include "engine/display/sprite.hpp"

namespace qm::stages {

/// Creeps forward with time, and is full only when told so.
class loading_gauge : public sprite {
 public:
  enum level {
    LEVEL_FILE_VERSION_REQ,
    LEVEL_FILE_LOADING,
    LEVEL_FILE_UNZIP,
    LEVEL_GET_KAKAO_MY_INFO,
    LEVEL_LOGIN,
    LEVEL_INIT_ADDITIONAL_API,
    LEVEL_LOAD_DATA
  };

  static constexpr int MAX_WAIT_COUNT = 95;
  static constexpr double STEP_MS = 400;

  /// Hidden until it starts.
  explicit loading_gauge(const ptr<texture_atlas>& atlas);

  void start();
  void complete();
  void hide();

  int loading_count() const { return loading_count_; }
  /// What the loaders last reported.
  level loading_level() const { return level_; }
  int loading_percent() const { return percent_; }

 private:
  void step();
  void set_loading_count(int count);

  ptr<gauge> gauge_;
  int loading_count_ = 0;
  std::optional<double> last_step_ms_;
  level level_ = LEVEL_FILE_VERSION_REQ;
  int percent_ = 0;
  connections listening_;
};

}  // namespace qm::stages
