/*
 * Shows one picture in a reused image, whether it comes from a load or straight from the caller.
 */
#include "game/ui/user_pic/user_pic.hpp"

#include "game/common_lib/file_loader/file_loader.hpp"
#include "game/logic/util/util_image.hpp"
#include "game/ui/util/gpu/util.hpp"

namespace qm::ui {

user_pic::user_pic(const user_pic_options& options) : options_(options) {
  set_position(options.x, options.y);
  touchable = options.bounces;
}

void user_pic::set_pic_using_url(const std::string& url) {
  loading_ = file_loader::getInstance().load_texture(
      url, [this](const texture& got) { set_pic_using_texture(got); }, note_load_failure);
}

bool user_pic::set_pic_using_texture(const texture& picture) {
  if (!picture) return false;
  if (!img_pic_) img_pic_ = init_img_using_texture(*this, picture, {.add_order = 0, .bounces = options_.bounces});
  img_pic_->set_texture(picture);
  // Set for each picture, as its own size may differ. A missing side is not scaled along: 40 by 60
  // with only a width of 100 becomes 100 by 60.
  img_pic_->set_size(options_.width.value_or(picture.width()), options_.height.value_or(picture.height()));
  img_pic_->touchable = img_pic_->visible = true;
  return true;
}

void user_pic::set_gray_filter() {
  filter = logic::util::util_image::make_gray_filter_gpu(options_.r, options_.g, options_.b);
}

void user_pic::reset() {
  // The image is kept for the next picture, and a load under way goes on.
  if (img_pic_) img_pic_->visible = false;
  reset_filter();
}

void user_pic::clear() {
  // A load that ended later would build the image again.
  loading_.cancel();
  discard(img_pic_);
}

}  // namespace qm::ui
