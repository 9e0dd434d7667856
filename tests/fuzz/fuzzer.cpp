// libFuzzer's way in: fuzzer --target=NAME CORPUS [libFuzzer's options]. The target's seeds are put into the corpus.

#include <fmt/core.h>

#include <nlohmann/json.hpp>
#include <random>

#include "fuzz/targets/target.hpp"
#include "host/posix/disk.hpp"

extern "C" int LLVMFuzzerRunDriver(int* argc, char*** argv, int (*feed)(const std::uint8_t*, std::size_t));
extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t max_size);

namespace {

using nlohmann::json;

qm::fuzz::target* chosen = nullptr;

void collect(json& value, std::vector<json*>& found) {
  found.push_back(&value);
  if (!value.is_structured()) return;
  for (json& inner : value) collect(inner, found);
}

/// Gives one value of the document a hard one in its place, or another name.
void mutate(json& document, std::minstd_rand& random) {
  static const json HARD_VALUES = json::parse(R"([0, 1, -1, 0.5, -0.5, 2, 9, 100, -100, 1000, 1001, 100000, 2147483647,
      -2147483648, 4294967296, 1e15, -1e15, 1e19, 1e300, 1.7e308, -1.7e308, 1e-320, "", "7", "nan", "1e999", "2025-6-1",
      "-1--1-9999999999", "{0}", null, true, false, [], {}, [{}], {"0": {}}])");
  std::vector<json*> values;
  collect(document, values);
  json& value = *values[random() % values.size()];
  const json& hard = HARD_VALUES[random() % HARD_VALUES.size()];
  if (value.is_object() && !value.empty() && random() % 2) {
    value[hard.dump()] = json(*std::next(value.begin(), static_cast<long>(random() % value.size())));
  } else {
    value = hard;
  }
}

}  // namespace

/// Changing bytes seldom leaves JSON that parses, so a document mostly has its values changed.
extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t max_size,
                                               unsigned seed) {
  std::minstd_rand random(seed);
  json document = json::parse(data, data + size, nullptr, false);
  if (!document.is_object() || random() % 8 == 0) return LLVMFuzzerMutate(data, size, max_size);
  do mutate(document, random);
  while (random() % 3);
  return document.dump().copy(reinterpret_cast<char*>(data), max_size);
}

int main(int argc, char** argv) {
  for (const auto& [name, make_target] : qm::fuzz::all_targets()) {
    if (argc == 1) fmt::print("{}\n", name);
    if (argc < 3 || argv[1] != "--target=" + name) continue;

    // Static, since libFuzzer ends the program by calling exit.
    static const auto target = make_target();
    chosen = target.get();
    if (const std::filesystem::path corpus = argv[2]; is_directory(corpus)) {
      int number = 0;
      for (const auto& seed : target->seeds()) {
        if (!qm::write_file(corpus / fmt::format("seed{}", ++number), seed)) return 1;
      }
    }
    return LLVMFuzzerRunDriver(&argc, &argv, [](const std::uint8_t* data, std::size_t size) {
      chosen->feed({reinterpret_cast<const char*>(data), size});
      return 0;
    });
  }
  if (argc > 1)
    fmt::print(stderr, "usage: fuzzer --target=NAME CORPUS|FILE...; with no arguments it lists the names\n");
  return argc > 1 ? 2 : 0;
}
