#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "host/common/job_runner.hpp"

namespace qm {

/// Does its jobs in order on a thread of its own, so that no frame waits for them.
class worker : public job_runner {
 public:
  /// Answers the requests whose work is done.
  void poll();
  bool busy() const { return unanswered_ > 0; }

 private:
  void run(std::function<delivery()> job) override;
  void work(const std::stop_token& stop);

  int unanswered_ = 0;
  std::mutex mutex_;
  std::condition_variable_any job_added_;
  std::deque<std::function<delivery()>> waiting_;
  std::vector<delivery> done_;
  /// Last, so that it has ended before the rest goes.
  std::jthread thread_{[this](const std::stop_token& stop) { work(stop); }};
};

}  // namespace qm
