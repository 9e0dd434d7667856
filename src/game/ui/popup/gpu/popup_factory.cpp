#include "game/ui/popup/gpu/popup_factory.hpp"

#include "game/ui/popups/common_confirm/common_confirm.hpp"
#include "game/ui/popups/common_popup/common_popup.hpp"

namespace qm::ui::popup::gpu::popup_factory {

ptr<popup> make_popup(popup_enums id) {
  switch (id) {
    case popup_enums::POPUP_COMMON: return std::make_shared<popups::common_popup>();
    case popup_enums::POPUP_COMMON_CONFIRM: return std::make_shared<popups::common_confirm>();
    default: return nullptr;
  }
}

}  // namespace qm::ui::popup::gpu::popup_factory
