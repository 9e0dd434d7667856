/*
 * Keeps the installed front_end in installed_hook and supplies the defaults of the base class.
 */
#include "game/logic/game/front_end.hpp"

#include "game/common_lib/hook/installed_hook.hpp"
#include "game/common_lib/stage/stage_abstract.hpp"

namespace qm {

front_end& front_end::get() { return installed_hook<front_end>::get(); }

void front_end::install(std::shared_ptr<front_end> installed) {
  installed_hook<front_end>::install(std::move(installed));
}

std::shared_ptr<stage_abstract> front_end::make_stage(stage_enum) { return std::make_shared<stage_abstract>(); }

// Goes through the virtual show_popup, so the installed front end decides how the box looks. The
// base class shows nothing, and on_confirm is then not called.
void front_end::show_message(std::string title, std::string text, std::function<void()> on_confirm) {
  const common_popup_btn_data confirm{common_popup_btn_data::BTN_CONFIRM, std::move(on_confirm)};
  show_popup(popup_enums::POPUP_COMMON, common_popup_data{std::move(title), std::move(text), {confirm}});
}

}  // namespace qm
