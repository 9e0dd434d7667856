/*
 * Runs each fuzz target as an ordinary test, without a fuzzer: first on its seeds, whole and cut
 * in half, then on the saved cases that belong to it.
 */
#include <gtest/gtest.h>

#include "fuzz/targets/target.hpp"
#include "host/posix/disk.hpp"

namespace qm::fuzz {
namespace {

namespace fs = std::filesystem;

class FuzzTarget : public testing::TestWithParam<target_list::value_type> {};

TEST_P(FuzzTarget, TakesItsSeedsAndAllThatOnceBrokeIt) {
  const auto& [name, make_target] = GetParam();
  const auto reader = make_target();
  for (const bytes& seed : reader->seeds()) {
    reader->feed(seed);
    reader->feed(seed.substr(0, seed.size() / 2));
  }
  // A case belongs to the target whose name and a dash begin its file name, as in "atlas-1".
  for (const fs::path& file : fs::directory_iterator(QM_FUZZ_CASES)) {
    if (!file.filename().string().starts_with(name + '-')) continue;
    EXPECT_NO_THROW(reader->feed(read_file(file).value())) << file;
  }
}

INSTANTIATE_TEST_SUITE_P(All, FuzzTarget, testing::ValuesIn(all_targets()),
                         [](const auto& run) { return run.param.first; });

}  // namespace
}  // namespace qm::fuzz
