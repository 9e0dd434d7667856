#pragma once

#include <utility>

#include "game/common_lib/file_loader/texture_atlas_loader.hpp"
#include "game/logic/game/popup_enums.hpp"
#include "game/ui/tween/tween_abstract.hpp"
#include "game/ui/util/gpu/util.hpp"

namespace qm::ui::popup::gpu {

class Ipopup {
 public:
  virtual ~Ipopup() = default;

  /// False while the popup is not built; it then opens by itself, with the last argument given.
  virtual bool show(const popup_arg& arg = {}) = 0;
  /// False when it is not visible, or closing already.
  virtual bool hide(bool use_tween = true) = 0;
};

enum class transition { pop, fade, none };

struct popup_style {
  /// A backdrop, which dims what lies below and keeps touches from it.
  bool need_bg = true;
  double bg_alpha = 0.57;
  std::uint32_t bg_color = 0;
  transition opening = transition::pop;
  bool closes_on_outside_tap = false;
  /// Flush with the left edge of the screen, and not in its middle.
  bool docks_left = false;
  /// When false, a `show` while it is visible only refreshes the content, and a close goes on.
  bool restarts_on_show = true;
  /// The panel hangs on a wall that fills the screen, and comes and goes with it.
  bool has_wall = false;
};

inline constexpr popup_style DIALOG{};
inline constexpr popup_style NOTICE{.closes_on_outside_tap = true};
inline constexpr popup_style SIDE_PANEL{.need_bg = false, .opening = transition::fade, .docks_left = true};

/// A window over the game. Put on its layer, it loads its pictures behind the loading circle, builds its panel and
/// opens; once it has closed, the manager destroys it. A subclass asks for pictures in `init`, builds in
/// `init_contents` and writes in `refresh`.
class popup : public sprite, public Ipopup {
 public:
  static constexpr double TWEEN_DURATION = 0.5;
  /// It has closed, or cannot be built.
  static constexpr event<> EVENT_FINISHED{"event_finished"};

  explicit popup(const popup_style& style);

  bool show(const popup_arg& arg = {}) override;
  bool hide(bool use_tween = true) override;
  /// Ends it at once: nothing calls it back any more.
  virtual void clear();

  tween_enum tween_state() const { return util_tween_ ? util_tween_->state() : tween_enum::STATE_STOP; }

 protected:
  /// Asks for the pictures; by default, for the atlas that the small popups share.
  virtual void init();
  /// Builds what stands on the panel's background, in `group_`.
  virtual void init_contents() = 0;
  /// Runs at every successful `show`.
  virtual void refresh() {}
  virtual void onShow() {}
  /// The close has ended. After this base has run, the popup is cleared and the manager has forgotten it.
  virtual void onHide();
  virtual void touch_outside() { close_after({}); }
  /// Places the panel; by default as its style says.
  virtual void place_panel();
  /// Tells the player and gives up, so that the next `show` of this id starts afresh.
  virtual void on_load_failure(const std::string& url);

  /// Loads `atlas_`, and then builds. Its "bg" is the panel's background, unless there is one already.
  void make_atlas(const atlas_paths& paths);
  /// Loads the panel's background, and then builds or, when given one, goes on to an atlas.
  void load_bg(const std::string& url, std::optional<atlas_paths> then_atlas = {});
  /// The background, whose size is the panel's.
  void init_bg(const texture& picture);
  void build();
  /// Centres the panel as if it were larger by the offset.
  void refresh_pos(point offset = {});

  /// The callback of a button that closes the popup: it acts once, clicks, starts the close and then runs `action`.
  callback closing_click(callback action = {});
  /// The same without a sound or an action.
  callback quiet_closing_click();
  /// Acts once: runs `action` and closes, unless the action has shown the popup again.
  void close_after(const callback& action);
  /// The guard against a second tap, which every act of a button or an outside tap passes: true for the first since
  /// the last `show`, which it marks.
  bool claim_click() { return !std::exchange(did_click_, true); }
  /// A button or an outside tap has acted since the last `show`.
  bool clicked() const { return did_click_; }
  /// Until the next `show`.
  void remove_click_event() { outside_taps_.cancel(); }
  /// In design units, edges included.
  bool is_inside(point position) const;
  /// Ends a subscription or timer of the subclass's when the popup is cleared.
  void hold(connection subscription) { listening_.push_back(std::move(subscription)); }

  /// Null once its pictures have failed to load.
  const ptr<texture_atlas>& atlas() const { return atlas_; }
  /// The panel, on which the contents stand.
  sprite& group() const { return *group_; }
  const ptr<image>& panel_bg() const { return img_bg_; }
  double panel_width() const { return group_width_; }

 private:
  enum class phase { made, loading, built, cleared };

  void on_added_to_display() override;
  void onLoadedAtlas(ptr<texture_atlas> atlas);
  void complete_init();
  void init_tween();
  void open();
  /// These two are false for a popup that opens and closes at once.
  bool show_tween();
  bool hide_tween();
  void add_click_event();
  void set_dark_alpha(double target, bool takes_touches);

  ptr<texture_atlas> atlas_;
  ptr<sprite> group_;
  ptr<image> img_bg_;
  double group_width_ = 0;
  double group_height_ = 0;
  bool did_click_ = false;
  connections listening_;
  popup_style style_;
  phase phase_ = phase::made;
  ptr<image> img_dark_;
  std::unique_ptr<tween_abstract> util_tween_;
  connection next_step_;
  connection outside_taps_;
};

/// A popup that takes an argument, which `refresh` finds in `arg_`. One of another type is refused.
template <class Arg>
class popup_with : public popup {
 public:
  using popup::popup;

  bool show(const popup_arg& arg = {}) override {
    if (const auto* given = std::get_if<Arg>(&arg)) {
      arg_ = *given;
    } else if (!std::holds_alternative<std::monostate>(arg)) {
      return false;
    }
    return popup::show();
  }

 protected:
  Arg arg_;
};

}  // namespace qm::ui::popup::gpu
