#pragma once

#include "engine/render/texture.hpp"
#include "game/common_lib/stage/stage_abstract.hpp"
#include "game/common_lib/stage/stage_enum.hpp"

namespace qm::stages {

/// A screen that fades one picture in. A picture that cannot be loaded is reported, and the screen goes on without it.
class picture_stage : public stage_abstract {
 public:
  void show() override;
  void hide() override;

 protected:
  static constexpr double FADE_IN_SEC = 0.3;
  static constexpr double FADE_OUT_SEC = 1.5;

  /// Answers with an empty texture after a failure.
  void load_picture(const std::string& url, std::function<void(const texture&)> on_done);
  /// A sprite that holds the picture, in the middle of the screen.
  ptr<sprite> add_centered(const texture& picture);
  void present();

  virtual double delay_before_fade_in() const { return 0; }
  virtual void on_faded_in() = 0;
  void fade_out_to(stage_enum next, double delay_sec = 0);

 private:
  connection loading_;
};

}  // namespace qm::stages
