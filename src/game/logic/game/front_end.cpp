#include "game/logic/game/front_end.hpp"

#include "engine/runtime/singleton.hpp"
#include "game/common_lib/stage/stage_abstract.hpp"

namespace qm {
namespace {

struct front_end_holder : singleton<front_end_holder> {
  std::shared_ptr<front_end> installed = std::make_shared<front_end>();
};

}  // namespace

front_end& front_end::get() { return *front_end_holder::getInstance().installed; }

void front_end::install(std::shared_ptr<front_end> installed) {
  front_end_holder::getInstance().installed = std::move(installed);
}

std::shared_ptr<stage_abstract> front_end::make_stage(stage_enum) { return std::make_shared<stage_abstract>(); }

void front_end::show_message(std::string title, std::string text, std::function<void()> on_confirm) {
  const common_popup_btn_data confirm{common_popup_btn_data::BTN_CONFIRM, std::move(on_confirm)};
  show_popup(popup_enums::POPUP_COMMON, common_popup_data{std::move(title), std::move(text), {confirm}});
}

}  // namespace qm
