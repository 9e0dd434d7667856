#pragma once

#include "engine/runtime/timers.hpp"

namespace qm {

/// Does the slow half of a request and answers in a later turn of the loop. This one does the work in that turn.
class job_runner {
 public:
  virtual ~job_runner() = default;

  /// `work` may run on another thread, so it must own what it uses.
  template <class Result, class Work>
  connection request(Work work, std::function<void(Result)> on_done) {
    reply<Result> answer;
    connection pending = answer.bind(std::move(on_done));
    run([work = std::move(work), answer]() -> delivery {
      return [result = Result(work()), answer]() mutable { answer(std::move(result)); };
    });
    return pending;
  }

 protected:
  /// What is left to do on the loop's thread.
  using delivery = std::function<void()>;

  virtual void run(std::function<delivery()> job) {
    scheduler::getInstance().post([job = std::move(job)] { job()(); });
  }
};

}  // namespace qm
