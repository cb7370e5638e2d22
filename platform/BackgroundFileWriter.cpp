/*
 * Passes file writes and removals to one worker thread through a queue. Put adds a request and
 * wakes Run, which carries them out one at a time with the mutex released and keeps a failure's
 * message for TakeError. The mutex guards the queue, both flags and the error.
 */
#include "platform/BackgroundFileWriter.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "platform/FileIo.h"
#include "platform/SystemFile.h"

namespace kestrin {

BackgroundFileWriter::BackgroundFileWriter() : thread_([this] { Run(); }) {}

BackgroundFileWriter::~BackgroundFileWriter() {
  {
    std::lock_guard lock(mutex_);
    ending_ = true;
  }
  wake_.notify_one();
  // Joined after the lock's block has ended, since Run needs the mutex to see ending_ and finish.
  thread_.join();
}

void BackgroundFileWriter::Write(const std::string& path, std::vector<std::uint8_t> bytes) {
  Put({true, path, std::move(bytes)});
}

void BackgroundFileWriter::Remove(const std::string& path) {
  Put({false, path, {}});
}

void BackgroundFileWriter::Put(Request request) {
  {
    std::lock_guard lock(mutex_);
    // A replaced request loses its place: with A and B waiting, a new A leaves B, then A.
    std::erase_if(queue_, [&](const Request& r) { return r.path == request.path; });
    queue_.push_back(std::move(request));
  }
  wake_.notify_one();
}

void BackgroundFileWriter::Wait() {
  std::unique_lock lock(mutex_);
  // An empty queue is not enough: Run takes a request off before carrying it out, and busy_ covers
  // that time.
  idle_.wait(lock, [this] { return queue_.empty() && !busy_; });
}

std::optional<std::string> BackgroundFileWriter::TakeError() {
  std::lock_guard lock(mutex_);
  return std::exchange(error_, std::nullopt);
}

void BackgroundFileWriter::Run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return ending_ || !queue_.empty(); });
    if (queue_.empty()) return;  // ending, with nothing left to do
    Request request = std::move(queue_.front());
    queue_.pop_front();
    busy_ = true;
    lock.unlock();
    std::optional<std::string> failure;
    try {
      if (request.write) {
        WriteFileAtomic(request.path, request.bytes);
      } else {
        sys::RemoveFileIfThere(request.path);
      }
    } catch (const std::exception& e) {
      failure = e.what();
    }
    lock.lock();
    busy_ = false;
    if (failure) error_ = std::move(failure);
    if (queue_.empty()) idle_.notify_all();
  }
}

}  // namespace kestrin
