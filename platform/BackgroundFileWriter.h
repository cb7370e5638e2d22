// Writes and removes files on a thread of its own, so that the caller never
// waits on the disk (a flush can take long on a slow one). Requests are
// carried out in the order given; a request for a file replaces one for the
// same file that has not begun, so that only the latest contents are
// written.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace kestrin {

class BackgroundFileWriter {
 public:
  BackgroundFileWriter();
  // Carries out the requests still waiting, then ends the thread.
  ~BackgroundFileWriter();
  BackgroundFileWriter(const BackgroundFileWriter&) = delete;
  BackgroundFileWriter& operator=(const BackgroundFileWriter&) = delete;

  // Replaces the file at path with bytes through WriteFileAtomic.
  void Write(const std::string& path, std::vector<std::uint8_t> bytes);
  // Removes the file at path; one that is not there is no error.
  void Remove(const std::string& path);
  // Waits until every request given so far is carried out.
  void Wait();
  // The message of the last request that failed since the last call, if any.
  std::optional<std::string> TakeError();

 private:
  struct Request {
    bool write = false;
    std::string path;
    std::vector<std::uint8_t> bytes;
  };

  void Put(Request request);
  void Run();

  std::mutex mutex_;
  std::condition_variable wake_;  // a request came, or the end
  std::condition_variable idle_;  // the queue is empty and nothing runs
  std::deque<Request> queue_;
  bool busy_ = false;
  bool ending_ = false;
  std::optional<std::string> error_;
  std::thread thread_;  // last: it starts once the rest is ready
};

}  // namespace kestrin
