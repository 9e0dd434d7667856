#pragma once

#include "game/ui/util/skeleton/armature_set.hpp"

namespace qm::obj::unit {

/// The body of something animated: it drives a holder, which must outlive it, and tells its owner what has ended.
class body_abstract {
 public:
  using ani_callback = std::function<void(const std::string& name)>;

  explicit body_abstract(ui::armature_base_set& holder, ani_callback on_ani_complete = {});
  virtual ~body_abstract() = default;

  /// Shows another of the armature's parts on a bone. No name hides the bone, and so does an unknown one, for which
  /// the answer is false.
  bool set_texture(std::string_view bone_name, std::string_view texture_name);
  bool start_ani(std::string_view name, bool is_force = false) { return holder_ && holder_->start(name, is_force); }
  bool stop_ani() { return holder_ && holder_->stop(); }
  /// Cuts its links; the holder is left as it is.
  virtual void clear();

 protected:
  ui::armature_base_set* holder_;

 private:
  connection completions_;
};

}  // namespace qm::obj::unit
