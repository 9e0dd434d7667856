/*
 * Plays skeletal animations: the world clock sends the seconds passed to each playing armature,
 * which only moves its own time on. Drawing or measuring then calls `place_bones`, which reads the
 * keyframes at that time and joins each bone to its parent. Slots hang pictures on those bones.
 * The skeleton is shared and constant; what differs between figures, such as hidden bones and
 * exchanged pictures, is kept in the armature.
 */
#include "engine/motion/armature.hpp"

#include <cmath>

#include "engine/render/draw_list.hpp"
#include "engine/runtime/timers.hpp"

namespace qm {
namespace {

// Needs at least one key, and keys in order of time. Before the first key or after the last, that
// key's pose holds.
bone_pose pose_at(const std::vector<skeleton_data::keyframe>& keys, double time) {
  const auto next =
      std::upper_bound(keys.begin(), keys.end(), time, [](double at, auto& key) { return at < key.time; });
  if (next == keys.begin()) return next->pose;
  const auto last = std::prev(next);
  if (next == keys.end()) return last->pose;

  // `next` is the first key later than `time`, so the divisor is above zero even if keys share a
  // time. With keys at 1 and 3, time 1.5 gives 0.25 before easing. Rotation is mixed as a plain
  // number, not the shorter way round.
  const double t = ease(last->curve, (time - last->time) / (next->time - last->time));
  const auto mix = [&](double bone_pose::*field) {
    return last->pose.*field + (next->pose.*field - last->pose.*field) * t;
  };
  return {mix(&bone_pose::x),       mix(&bone_pose::y),       mix(&bone_pose::rotation),
          mix(&bone_pose::scale_x), mix(&bone_pose::scale_y), mix(&bone_pose::alpha)};
}

}  // namespace

world_clock::world_clock() : last_ms_(now_ms()) {}

void world_clock::advance() {
  const double now = now_ms();
  // Milliseconds become seconds: from 1000 to 1016 the members get 0.016.
  members_.emit((now - std::exchange(last_ms_, now)) / 1000);
}

// `bones_` is sized from the member `skeleton_`, which must therefore be declared before it. The
// skeleton must not be null; without an atlas the pictures are empty.
armature::armature(std::shared_ptr<const skeleton_data> skeleton, std::shared_ptr<const texture_atlas> atlas)
    : skeleton_(std::move(skeleton)), atlas_(std::move(atlas)), bones_(skeleton_->bones.size()) {
  slots_.reserve(skeleton_->slots.size());
  for (const auto& slot : skeleton_->slots) {
    slots_.push_back({atlas_ ? atlas_->get_texture(slot.picture) : texture(), slot.position});
  }
}

bool armature::play_animation(std::string_view name) {
  const auto& all = skeleton_->animations;
  const auto found = std::find_if(all.begin(), all.end(), [&](const auto& each) { return each.name == name; });
  // An unknown name leaves the current animation as it was.
  if (found == all.end()) return false;
  // Points into the skeleton, which `skeleton_` keeps alive.
  animation_ = &*found;
  time_ = 0;
  on_clock_ = world_clock::getInstance().add([this](double seconds) { advance(seconds); });
  return true;
}

void armature::advance(double seconds) {
  if (!is_playing()) return;
  time_ += seconds * time_scale;
  if (animation_->loops) {
    // Keeps the overshoot, so loops do not drift: with a duration of 2, a time of 2.2 becomes 0.2.
    time_ = std::fmod(time_, animation_->duration);
  } else if (time_ >= animation_->duration) {
    // Time is held at the end so that the last pose stays. Stopping comes before the signal, so an
    // animation started by a listener is not stopped again.
    time_ = animation_->duration;
    stop();
    // A listener may let go of this armature, and the name with it.
    completed_.emit(std::string(animation_->name));
  }
}

std::string_view armature::animation_name() const { return animation_ ? animation_->name : std::string_view(); }

connection armature::on_complete(std::function<void(const std::string& name)> listener) {
  return completed_.connect(std::move(listener));
}

int armature::find_bone(std::string_view name) const {
  const auto& all = skeleton_->bones;
  const auto found = std::find_if(all.begin(), all.end(), [&](const auto& each) { return each.name == name; });
  return found == all.end() ? -1 : static_cast<int>(found - all.begin());
}

void armature::set_bone_visible(std::string_view name, bool is_visible) {
  if (const int bone = find_bone(name); bone >= 0) bones_[bone].visible = is_visible;
}

bool armature::set_bone_picture(std::string_view name, const texture& picture) {
  const int bone = find_bone(name);
  for (std::size_t i = 0; i < slots_.size(); ++i) {
    shown_slot& slot = slots_[i];
    // Only the bone's first slot is changed. An unknown bone is -1 and matches no slot.
    if (skeleton_->slots[i].bone != bone) continue;
    if (slot.picture == picture) return false;
    // Half the difference in size keeps the centre: going from 40 wide to 20 moves the left edge
    // by 10.
    slot.position.x += (slot.picture.width() - picture.width()) / 2;
    slot.position.y += (slot.picture.height() - picture.height()) / 2;
    slot.picture = picture;
    return true;
  }
  return false;
}

// Poses are worked out only for whoever looks, so an armature that is not drawn costs no more than its clock.
void armature::place_bones() const {
  // Bones without a track must return to rest, not keep the pose of an earlier animation.
  for (placed_bone& bone : bones_) bone.pose = {};
  if (animation_) {
    for (const auto& track : animation_->tracks) bones_[track.bone].pose = pose_at(track.keys, time_);
  }
  for (std::size_t i = 0; i < bones_.size(); ++i) {
    const skeleton_data::bone& rest = skeleton_->bones[i];
    placed_bone& bone = bones_[i];
    const bone_pose& pose = bone.pose;
    bone.transform = matrix::placing({rest.pivot.x + pose.x, rest.pivot.y + pose.y}, {pose.scale_x, pose.scale_y},
                                     pose.rotation, rest.pivot);
    // Hiding is an alpha of 0, which the product below passes on to all descendants.
    bone.alpha = bone.visible ? std::clamp(pose.alpha, 0.0, 1.0) : 0;
    if (rest.parent < 0) continue;
    // The parent must already be placed in this pass, so parents have to come before their
    // children in the skeleton.
    bone.transform = bones_[rest.parent].transform * bone.transform;
    bone.alpha *= bones_[rest.parent].alpha;
  }
}

rect armature::local_bounds() const {
  place_bones();
  rect covered;
  for (std::size_t i = 0; i < slots_.size(); ++i) {
    // Uses the drawn quad, leaving out empty margins; the pictures of hidden bones still count.
    rect part = slots_[i].picture.quad();
    part.x += slots_[i].position.x;
    part.y += slots_[i].position.y;
    covered = covered.united(bones_[skeleton_->slots[i].bone].transform.apply(part));
  }
  return covered;
}

void armature::draw(draw_list& list, const draw_state& state) {
  place_bones();
  draw_state part = state;
  // Slots are added in the skeleton's order, whatever the order of their bones.
  for (std::size_t i = 0; i < slots_.size(); ++i) {
    const skeleton_data::attachment& slot = skeleton_->slots[i];
    part.transform = state.transform * bones_[slot.bone].transform;
    part.alpha = state.alpha * bones_[slot.bone].alpha;
    part.blend = slot.additive ? blend_mode::add : state.blend;
    list.add(part, slots_[i].picture, slots_[i].position);
  }
}

}  // namespace qm
