/*
 * Builds a mercenary's row from the data table and answers questions about its milestones. load
 * packs the filled milestone slots into passive_data_vec. Both index queries rest on
 * unlocked_passive_buffs, which counts from the front and stops at the first level too high, so
 * the milestones must be in rising order.
 */
#include "game/logic/levelup/data/local_data.hpp"

namespace qm::logic::levelup::data {

namespace {

constexpr int MILESTONE_SLOTS = 25;

std::vector<passive_buff_data> load_milestones(util::json_reader row) {
  std::vector<passive_buff_data> milestones;
  for (int slot = 1; slot <= MILESTONE_SLOTS; ++slot) {
    const auto field = [&](const char* prefix) { return row[prefix + std::to_string(slot)].integer(); };
    const passive_buff_data milestone{.lv = field("p_l"), .type = field("p_i"), .value = field("p_v")};
    // Slots that fail the check leave no gap: if only slots 1 and 3 are filled, they become
    // positions 0 and 1.
    if (milestone.lv >= 1 && milestone.type >= 0 && milestone.value >= 0) milestones.push_back(milestone);
  }
  return milestones;
}

}  // namespace

levelup_data levelup_data::load(util::json_reader row) {
  const int index = row["i"].integer();
  return {
      .index = index,
      .name = {row, "n"},
      .job = {row, "j"},
      .desc = {row, "d"},
      .buff_type = row["b_type"].integer(),
      .passive_data_vec = load_milestones(row),
      .file_path = util::picture_path("overview_img/levelup", index),
  };
}

const passive_buff_data* levelup_data::get_passive_buff_data(int position) const {
  return position >= 0 && position < std::ssize(passive_data_vec) ? &passive_data_vec[position] : nullptr;
}

const passive_buff_data* levelup_data::get_passive_buff_data_using_level(int level) const {
  for (const passive_buff_data& milestone : passive_data_vec) {
    if (milestone.lv == level) return &milestone;
  }
  return nullptr;
}

std::span<const passive_buff_data> levelup_data::unlocked_passive_buffs(int level) const {
  std::size_t count = 0;
  while (count < passive_data_vec.size() && passive_data_vec[count].lv <= level) ++count;
  return {passive_data_vec.data(), count};
}

int levelup_data::get_next_passive_buff_index(int level) const {
  // With milestones at levels 10, 25 and 50, level 30 has two unlocked, so the last is 1 and the
  // next 2. At level 50 the next would be 3, which does not exist, and -1 comes back.
  const int next = get_last_complete_passive_buff_index(level) + 1;
  return get_passive_buff_data(next) ? next : -1;
}

int levelup_data::get_last_complete_passive_buff_index(int level) const {
  return static_cast<int>(unlocked_passive_buffs(level).size()) - 1;
}

}  // namespace qm::logic::levelup::data
