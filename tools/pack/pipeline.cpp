/*
 * Queues jobs, runs them in parallel and collects their products and problems. Jobs hand in
 * results through deliver and report, which share one mutex, and attempt turns an exception into a
 * problem so that the other jobs go on.
 */
#include "pack/pipeline.hpp"

#include <utility>

#include "pack/support/parallel.hpp"

namespace qm::pack {

pipeline::pipeline(const fs::path& content, const fs::path& cache_folder)
    : content_(fs::canonical(content)), store_(cache_folder) {}

void pipeline::plan(fs::path source, std::function<void()> job) {
  jobs_.emplace_back(std::move(source), std::move(job));
}

void pipeline::run() {
  // Empties the queue first, so a later run does not repeat these jobs. plan takes no lock and
  // belongs to one thread.
  const auto jobs = std::exchange(jobs_, {});
  parallel_for(jobs.size(), [&](std::size_t index) { attempt(jobs[index].first, jobs[index].second); });
}

void pipeline::attempt(const fs::path& source, const std::function<void()>& job) {
  try {
    job();
  } catch (const file_error& error) {
    report(error.file(), error.what());
  } catch (const std::exception& error) {
    report(source, error.what());
  }
}

void pipeline::deliver(const std::string& path, bytes product) {
  const std::scoped_lock lock(results_mutex_);
  // The first product stays. Throwing releases the lock before attempt calls report, which takes
  // it again.
  if (!products_.emplace(path, std::move(product)).second) throw std::runtime_error(path + " has another source too");
}

void pipeline::report(const fs::path& file, const std::string& what) {
  // With content in /a/content, /a/content/lang/ja.json is reported as lang/ja.json; a path
  // outside is kept as given.
  const fs::path inside = file.lexically_relative(content_);
  const bool is_source = !inside.empty() && *inside.begin() != "..";
  const std::scoped_lock lock(results_mutex_);
  problems_.insert({is_source ? inside : file, what});
}

}  // namespace qm::pack
