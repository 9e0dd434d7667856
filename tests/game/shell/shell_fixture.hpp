/*
 * Installs a front end that stores the text of common message boxes in messages, so that tests can
 * check what a player would have been told.
 */
#pragma once

#include "game/logic/game/front_end.hpp"
#include "support/host_fixture.hpp"

namespace qm::test {

/// A host whose message box only takes notes.
class shell_fixture : public host_fixture {
 protected:
  shell_fixture() { install_front_end(); }

  void restart() {
    host.restart();
    // Needed after every restart, or later messages would not reach the notes.
    install_front_end();
  }

  std::vector<std::string> messages;

 private:
  struct note_taker : front_end {
    explicit note_taker(std::vector<std::string>& notes) : notes(notes) {}

    void show_popup(popup_enums, popup_arg arg) override {
      // Popups that carry other data are ignored.
      if (const auto* box = std::get_if<common_popup_data>(&arg)) notes.push_back(box->desc);
    }

    std::vector<std::string>& notes;
  };

  void install_front_end() { front_end::install(std::make_shared<note_taker>(messages)); }
};

}  // namespace qm::test
