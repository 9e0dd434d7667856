/*
 * Passes jobs to the thread through one queue and brings their deliveries back through another,
 * for poll to call on its own caller's thread.
 */
#include "host/desktop/worker.hpp"

namespace qm {

void worker::poll() {
  std::unique_lock lock(mutex_);
  // Taken out whole, so that deliveries run unlocked and may queue new jobs without a deadlock.
  const auto ready = std::exchange(done_, {});
  lock.unlock();

  for (const delivery& deliver : ready) {
    --unanswered_;
    deliver();
  }
}

void worker::run(std::function<delivery()> job) {
  const std::lock_guard lock(mutex_);
  ++unanswered_;
  waiting_.push_back(std::move(job));
  job_added_.notify_one();
}

void worker::work(const std::stop_token& stop) {
  std::unique_lock lock(mutex_);
  while (job_added_.wait(lock, stop, [this] { return !waiting_.empty(); }) && !stop.stop_requested()) {
    const auto job = std::move(waiting_.front());
    waiting_.pop_front();
    // Unlocked during the job, so that run and poll need not wait for it.
    lock.unlock();
    delivery result = job();
    lock.lock();
    done_.push_back(std::move(result));
  }
}

}  // namespace qm
