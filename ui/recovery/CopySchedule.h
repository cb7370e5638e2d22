// When the recovery copy is written: the first change after a copy makes the
// next one due a second later, and later changes do not put it off. So the
// copy is never more than about a second behind the document, also while the
// user keeps painting, and is written at most once a second.
#pragma once

#include <cstdint>
#include <optional>

namespace kestrin {

class CopySchedule {
 public:
  static constexpr std::int64_t kWaitMs = 1000;

  // A change at now (milliseconds on any steady clock): when the copy is due.
  std::int64_t Changed(std::int64_t now) {
    if (!due_) due_ = now + kWaitMs;
    return *due_;
  }
  // The copy was written, or is no longer wanted: nothing is due.
  void Clear() { due_.reset(); }
  std::optional<std::int64_t> Due() const { return due_; }

 private:
  std::optional<std::int64_t> due_;
};

}  // namespace kestrin
