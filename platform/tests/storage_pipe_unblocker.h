// Tests of reads that must never wait: a helper that ends any read still
// waiting on a named pipe, so that a regression fails by its time instead of
// hanging the suite.
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

namespace storage_test {

// After `after`, opens the pipe for writing and closes it again, over and
// over until destroyed: a reader waiting in open() or read() then sees the
// end of the pipe.
class PipeUnblocker {
 public:
  PipeUnblocker(std::string fifo, std::chrono::milliseconds after)
      : thread_([this, fifo, after] {
          const auto end = std::chrono::steady_clock::now() + after;
          while (!done_ && std::chrono::steady_clock::now() < end)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
          while (!done_) {
            int fd = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0) ::close(fd);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
          }
        }) {}
  ~PipeUnblocker() {
    done_ = true;
    thread_.join();
  }

 private:
  std::atomic<bool> done_{false};
  std::thread thread_;
};

}  // namespace storage_test
