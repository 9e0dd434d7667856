#pragma once

#include "game/common_lib/file_loader/texture_atlas_loader.hpp"
#include "game/logic/lang/lang_manager.hpp"
#include "game/ui/util/gpu/text_button.hpp"

/// What the popups have in common, so that they look like one family.
namespace qm::ui::popups {

inline constexpr std::uint32_t YELLOW = 0xFFFF00;
inline constexpr std::uint32_t GOLD_COLOR = 0xFAC949;
inline constexpr std::uint32_t GEM_COLOR = 0x8DEEF7;

ptr<text_field> init_title(sprite& parent, const rect& box, std::string_view text, std::uint32_t color = WHITE);
/// Outlined text in the middle of a box.
ptr<text_field> init_message(sprite& parent, const rect& box, std::string_view text, double size = 23,
                             h_align align = h_align::center);
/// A button that answers a popup. It does not bounce, since the popup itself is about to move.
ptr<text_button> init_answer(sprite& parent, const texture& face, point place, lang_enum::text_key caption,
                             callback on_click, std::uint32_t color = WHITE);
/// A text about a distance, which has the number as "{0}" and the unit as "{1}".
std::string distance_text(std::string pattern, int distance);

/// Places on the "bg" of the atlas that the small popups share.
namespace small_panel {

inline constexpr double WIDTH = 491, HEIGHT = 310;
inline constexpr point ONLY_BUTTON{160.5, 225}, LEFT_BUTTON{70.5, 225}, RIGHT_BUTTON{250.5, 225};

/// A band of text from margin to margin.
constexpr rect text_box(double top, double height) { return {36, top, WIDTH - 2 * 36, height}; }
inline constexpr rect TITLE_BOX = text_box(28, 52);

/// The dark plate that sets off an amount.
void init_well(sprite& parent, const ptr<texture_atlas>& atlas, double middle_y);

}  // namespace small_panel

/// The frame of the popups that lie over the tab panels.
namespace side_panel {

inline atlas_paths atlas() { return atlas_paths::cached("popups/rebirth", "rebirth"); }
/// Shades what a tall screen shows of the column above and below the panel, and writes the title, which it gives.
ptr<text_field> init_frame(sprite& parent, lang_enum::text_key title);
void init_close_btn(sprite& parent, callback on_click);

}  // namespace side_panel

}  // namespace qm::ui::popups
