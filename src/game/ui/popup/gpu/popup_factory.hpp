#pragma once

#include "game/ui/popup/gpu/popup.hpp"

namespace qm::ui::popup::gpu::popup_factory {

/// A new, unbuilt popup; null for an unknown id.
ptr<popup> make_popup(popup_enums id);

}  // namespace qm::ui::popup::gpu::popup_factory
