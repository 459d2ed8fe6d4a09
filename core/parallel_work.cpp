#include "core/parallel_work.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <mutex>
#include <sched.h>
#include <system_error>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

namespace festorin {
namespace {

// Beyond this many threads a file's reading gains nothing: memory is the limit.
constexpr unsigned kMostThreads = 16;

// Threads started once and woken for each call: starting them anew each time costs more than
// the work of a small file.
class WorkerPool {
public:
  explicit WorkerPool(unsigned helpers) {
    for (unsigned t = 0; t < helpers; ++t) {
      try {
        threads_.emplace_back([this] { serve(); });
      } catch (const std::system_error&) {
        break; // fewer threads do the same tasks
      }
    }
  }

  ~WorkerPool() {
    {
      const std::lock_guard<std::mutex> lock(mutex_);
      stopping_ = true;
    }
    wake_.notify_all();
    for (std::thread& thread : threads_)
      thread.join();
  }

  WorkerPool(const WorkerPool&) = delete;
  WorkerPool& operator=(const WorkerPool&) = delete;

  void run(std::size_t count, const std::function<void(std::size_t)>& task) {
    const std::lock_guard<std::mutex> oneAtATime(runLock_);
    {
      const std::lock_guard<std::mutex> lock(mutex_);
      task_ = &task;
      count_ = count;
      next_ = 0;
      busy_ = threads_.size();
      ++round_;
    }
    wake_.notify_all();
    take();
    std::exception_ptr failure;
    {
      // Every helper checks in, so that none still reads this call's task afterwards.
      std::unique_lock<std::mutex> lock(mutex_);
      done_.wait(lock, [this] { return busy_ == 0; });
      failure = std::exchange(failure_, nullptr);
    }
    if (failure)
      std::rethrow_exception(failure);
  }

private:
  void take() {
    for (std::size_t i; (i = next_.fetch_add(1)) < count_;) {
      try {
        (*task_)(i);
      } catch (...) {
        const std::lock_guard<std::mutex> lock(mutex_);
        if (!failure_)
          failure_ = std::current_exception();
      }
    }
  }

  void serve() {
    std::unique_lock<std::mutex> lock(mutex_);
    std::uint64_t seen = 0;
    for (;;) {
      wake_.wait(lock, [&] { return stopping_ || round_ != seen; });
      if (stopping_)
        return;
      seen = round_;
      lock.unlock();
      take();
      lock.lock();
      if (--busy_ == 0)
        done_.notify_one();
    }
  }

  std::mutex runLock_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable done_;
  const std::function<void(std::size_t)>* task_ = nullptr;
  std::size_t count_ = 0;
  std::atomic<std::size_t> next_{0};
  std::size_t busy_ = 0;
  std::uint64_t round_ = 0;
  bool stopping_ = false;
  std::exception_ptr failure_;
  std::vector<std::thread> threads_;
};

// The cores this process may run on, as taskset or a container leaves them.
unsigned usableCores() {
  cpu_set_t set;
  if (::sched_getaffinity(0, sizeof set, &set) == 0)
    return std::max(1, CPU_COUNT(&set));
  return std::max(1u, std::thread::hardware_concurrency());
}

void runHere(std::size_t count, const std::function<void(std::size_t)>& task) {
  for (std::size_t i = 0; i < count; ++i)
    task(i);
}

} // namespace

void runInParallel(std::size_t count, const std::function<void(std::size_t)>& task) {
  if (count <= 1)
    return runHere(count, task);
  static WorkerPool pool(std::min(usableCores(), kMostThreads) - 1);
  // A child forked from this process has none of the pool's threads.
  static const pid_t owner = ::getpid();
  if (::getpid() != owner)
    return runHere(count, task);
  pool.run(count, task);
}

} // namespace festorin
