/*
 * Drags, flicks and taps a list whose few row objects are reused for many records, and checks
 * offset, drawn rows and clicks. Each row remembers the record it last drew, and because records
 * equal their indexes, a stale or blank row is easy to detect. Dragging slowly moves the list
 * exactly; a quick release starts a glide, during which clicks are off. In a strong glide rows
 * skip drawing, so the list has to draw them once it ends.
 */
#include <gmock/gmock.h>

#include <numeric>

#include "game/ui/common/list_obj.hpp"
#include "toolkit_fixture.hpp"

namespace qm::test {
namespace {

using namespace ui;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Rows are 121 high with a gap of -2, so each starts 119 below the one before.
constexpr double PITCH = 119, VIEW_HEIGHT = 471;

class Scrolling : public toolkit_fixture {
 protected:
  /// One large button, which behaves as the game's rows do.
  struct row : list_item {
    explicit row(Scrolling& test) : list_item(446, 121), test(test) {
      init_btn_using_texture(*this, test.paper, [this] {
        // The list is asked first, so a tap that stops a glide or ends a drag is not taken as a
        // click.
        if (this->test.panel->enable_click_list()) this->test.clicked.push_back(record());
      });
    }

    void refresh() override {
      // Skipped while a strong glide runs, which leaves drawn at -1 after a reset. expect_covered
      // then fails unless the row is refreshed afterwards.
      if (!test.panel->is_strong_auto_move()) drawn = record();
    }
    void reset() override { drawn = -1; }

    Scrolling& test;
    int drawn = -1;
  };

  void fill(int count) {
    std::vector<int> records(count);
    // Record and index are the same number, so a row can be checked without a lookup.
    std::iota(records.begin(), records.end(), 0);
    panel->make_list(records, [this] { return std::make_shared<row>(*this); });
  }

  double offset() const { return panel->rows().offset(); }

  /// Every attached row is drawn and in its own place, and together they cover the viewport.
  void expect_covered() {
    const auto rows = panel->rows().attached_rows();
    for (const list_item* each : rows) {
      EXPECT_EQ(get_root_pos(*each).y, offset() + each->record() * PITCH);
      EXPECT_EQ(static_cast<const row*>(each)->drawn, each->record());
    }
    // The first row starts at or above the top edge and the last reaches the bottom edge at 471 or
    // beyond.
    EXPECT_LE(get_root_pos(*rows.front()).y, 0);
    EXPECT_GE(get_root_pos(*rows.back()).y + PITCH, VIEW_HEIGHT);
  }

  void drag_by(double distance, double seconds) { host.drag({200, 260}, {200, 260 + distance}, seconds); }

  texture paper = plain(446, 121);
  ptr<list_obj> panel = screen->add<list_obj>(446, VIEW_HEIGHT, list_layout{.slots = 7, .gap = -2});
  std::vector<int> clicked;
};

TEST_F(Scrolling, AThousandRowsPassThroughSevenSlotsInBothDirections) {
  fill(1000);
  for (const double distance : {-200, 200}) {
    for (int stroke = 0; stroke < 12; ++stroke) {
      drag_by(distance, 0.4);
      expect_covered();
    }
    // 12 strokes of 200 make 2400, and the same way back gives 0. The exact values show that drags
    // of 0.4 s do not glide.
    EXPECT_EQ(offset(), distance < 0 ? -2400 : 0);
  }
  panel->rows().scroll_to_row(5000);
  // A row past the end is limited to the last full view: 471 - 119000 = -118529.
  EXPECT_EQ(offset(), VIEW_HEIGHT - 1000 * PITCH);
  expect_covered();
  EXPECT_EQ(panel->rows().mask().children().size(), 7u);
  EXPECT_THAT(clicked, IsEmpty());
}

TEST_F(Scrolling, AMoveTellsWhetherAndWhenItMetAnEnd) {
  // 9 rows are 1071 high and leave 600 to scroll, so -500 fits and -5000 stops at -600. 5 rows
  // leave 124 and do move there, yet report an end already met. 2 rows fit in the view and stay
  // put.
  const struct {
    int rows, by;
    move_result result;
    double offset;
  } cases[] = {
      {0, -50, move_result::MOVE_RESULT_FAIL_ALREADY_END, 0},
      {0, 50, move_result::MOVE_RESULT_FAIL_ALREADY_END, 0},
      {9, -500, move_result::MOVE_RESULT_OK, -500},
      {9, -5000, move_result::MOVE_RESULT_FAIL, VIEW_HEIGHT - 9 * PITCH},
      {5, -5000, move_result::MOVE_RESULT_FAIL_ALREADY_END, VIEW_HEIGHT - 5 * PITCH},
      {2, -1, move_result::MOVE_RESULT_FAIL_ALREADY_END, 0},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(testing::Message() << each.rows << " rows by " << each.by);
    fill(each.rows);
    EXPECT_EQ(panel->rows().move(0, each.by), each.result);
    EXPECT_EQ(offset(), each.offset);
    EXPECT_EQ(std::ssize(panel->rows().attached_rows()), std::min(each.rows, 7));
  }
}

TEST_F(Scrolling, AShortDragStillPressesTheRowAndALongOneDoesNot) {
  fill(20);
  drag_by(-20, 0.1);
  drag_by(-40, 0.4);
  EXPECT_EQ(offset(), -60);
  // At offset 0 the press at 260 falls on row 2, since 260 / 119 is just over 2. Moving 20 keeps
  // the press, moving 40 gives it up.
  EXPECT_THAT(clicked, ElementsAre(2));
}

TEST_F(Scrolling, AFlickGlidesForASecondAndATapOnlyStopsIt) {
  fill(1000);
  drag_by(-60, 0.1);
  // Slowing evenly to rest within a second covers half of the starting speed, 1020 / 2 = 510.
  host.wait(1.1);
  // 60 units in 0.1 s start at 1020 a second on a phone, and slow down evenly.
  EXPECT_NEAR(offset(), -60 - 510, 35);
  EXPECT_TRUE(panel->enable_click_list());

  drag_by(-60, 0.1);
  // The tap arrives during the glide, so it stops the list and clicks no row.
  host.tap({200, 100});
  const double stopped_at = offset();
  host.wait(1);
  EXPECT_EQ(offset(), stopped_at);
  EXPECT_THAT(clicked, IsEmpty());
}

TEST_F(Scrolling, RowsThatAStrongFlingLeftBlankAreDrawnHoweverItEnds) {
  // The glide runs out by itself, is stopped by a tap, or is taken over by another drag.
  const callback endings[] = {[] {}, [this] { host.tap({200, 100}); }, [this] { drag_by(-40, 0.2); }};
  // 14 rows leave 14 * 119 - 471 = 1195 units of room, so the fling can also run into the end.
  for (const int rows : {1000, 14}) {
    for (const callback& ending : endings) {
      fill(rows);
      drag_by(-200, 0.05);
      host.frames(3);
      EXPECT_TRUE(panel->is_strong_auto_move());
      ending();
      host.wait(1.1);
      EXPECT_FALSE(panel->is_strong_auto_move());
      expect_covered();
    }
  }
}

TEST_F(Scrolling, AFlickOfNoDurationIsClamped) {
  fill(1000);
  host.press({200, 300});
  host.move({200, 200});
  host.release({200, 200});
  host.wait(1.1);
  // No time passes between press and release, so the speed is limited, here to 5000 a second: 100
  // dragged and 2500 glided.
  EXPECT_NEAR(offset(), -100 - 2500, 80);
}

TEST_F(Scrolling, OnlyTheFingerThatBeganOnTheListMovesIt) {
  fill(20);
  host.press({200, 300}, 1);
  host.press({300, 400}, 2);
  host.move({300, 100}, 2);
  host.release({300, 100}, 2);
  host.move({200, 290}, 1);
  // The second finger's 300 units count for nothing; the first finger's 10 do.
  EXPECT_EQ(offset(), -10);
}

TEST_F(Scrolling, AListHiddenUnderTheFingerScrollsAndClicksWhenShownAgain) {
  fill(20);
  host.press({200, 300}, 1);
  host.move({200, 200}, 1);
  panel->hide();
  // The release comes while the list is hidden. The old drag must still be over when the list is
  // shown again.
  host.release({200, 200}, 1);
  panel->show();
  host.tap({200, 50});
  drag_by(-50, 0.4);
  EXPECT_EQ(offset(), -150);
  // With the list at -100 the tap at 50 falls 150 down, on row 1.
  EXPECT_THAT(clicked, ElementsAre(1));
}

}  // namespace
}  // namespace qm::test
