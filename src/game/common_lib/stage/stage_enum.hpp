/*
 * Names the screens by consecutive numbers, which stage_manager::init counts through.
 */
#pragma once

namespace qm {

enum class stage_enum : unsigned {
  ID_NONE,
  ID_FIELD,
  ID_LOGIN,
  ID_TITLE,
  ID_COMPANY_LOGO,
  ID_PROLOGUE,
  ID_ENDING,
  ID_TEST,
  ID_PUBLISHER_LOGO,
  ID_IDLE,
};

}  // namespace qm
