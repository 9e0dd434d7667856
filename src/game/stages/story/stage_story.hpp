#pragma once

#include "game/logic/lang/lang_enum.hpp"
#include "game/stages/picture_stage.hpp"

namespace qm::stages {

/// A page of the story: a picture with captions on its panels, which waits for one tap.
class stage_story : public picture_stage {
 public:
  void hide() override;

 protected:
  struct caption {
    lang_enum::text_key key;
    rect box;
  };

  stage_story(const char* picture_path, std::vector<caption> captions)
      : picture_path_(picture_path), captions_(std::move(captions)) {}

  void on_faded_in() override;
  virtual void on_tap() = 0;

 private:
  void init() override;
  void build(const texture& picture);

  const char* picture_path_;
  std::vector<caption> captions_;
  connection touches_;
};

class stage_prologue : public stage_story {
 public:
  stage_prologue();

 private:
  void on_faded_in() override;
  void on_tap() override { fade_out_to(stage_enum::ID_FIELD); }
};

class stage_ending : public stage_story {
 public:
  stage_ending();

 private:
  void on_tap() override;
};

}  // namespace qm::stages
