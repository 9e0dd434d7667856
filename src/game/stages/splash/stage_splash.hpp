#pragma once

#include "game/stages/picture_stage.hpp"

namespace qm::stages {

/// Holds a picture of the application package for a moment, and passes on.
class stage_splash : public picture_stage {
 protected:
  stage_splash(const char* picture_path, stage_enum next) : picture_path_(picture_path), next_(next) {}

  virtual void on_picture_added() { present(); }
  void on_faded_in() override;

 private:
  void init() override;

  const char* picture_path_;
  stage_enum next_;
};

class stage_publisher_logo : public stage_splash {
 public:
  stage_publisher_logo() : stage_splash("full_img/ci/ci_koravel.png", stage_enum::ID_COMPANY_LOGO) {}

 private:
  double delay_before_fade_in() const override;
};

class stage_company_logo : public stage_splash {
 public:
  stage_company_logo() : stage_splash("full_img/ci/ci.png", stage_enum::ID_TITLE) {}
};

/// On the web it waits for its play button.
class stage_title : public stage_splash {
 public:
  stage_title() : stage_splash("full_img/title/title.jpg", stage_enum::ID_LOGIN) {}

 private:
  void on_picture_added() override;
  void on_faded_in() override;
  void add_play_button(const texture& face);

  bool has_play_button_ = false;
};

}  // namespace qm::stages
