// How a call that can fail says so: the value it made, or why it made none.
// The reason is plain English for standard error and the logs; the window
// shows its own texts beside it. No exceptions: a caller tests the result.
#pragma once

#include <string>
#include <utility>
#include <variant>

// Why something failed: "Gen2024.ORS: damaged at line 3: ..." and the like.
struct Failure {
  std::string why;
};

inline Failure Fail(std::string why) { return Failure{std::move(why)}; }

template <class T = void>
class [[nodiscard]] Result {
 public:
  Result(T value) : v_(std::move(value)) {}
  Result(Failure f) : v_(std::move(f)) {}

  bool ok() const { return v_.index() == 0; }
  explicit operator bool() const { return ok(); }

  // The value; only on success.
  T& operator*() & { return std::get<0>(v_); }
  const T& operator*() const& { return std::get<0>(v_); }
  T&& operator*() && { return std::get<0>(std::move(v_)); }
  T* operator->() { return &std::get<0>(v_); }
  const T* operator->() const { return &std::get<0>(v_); }

  // The reason; empty on success.
  const std::string& why() const {
    static const std::string none;
    return ok() ? none : std::get<1>(v_).why;
  }
  Failure failure() const { return Failure{why()}; }

 private:
  std::variant<T, Failure> v_;
};

template <>
class [[nodiscard]] Result<void> {
 public:
  Result() = default;
  Result(Failure f) : failed_(true), why_(std::move(f.why)) {}

  bool ok() const { return !failed_; }
  explicit operator bool() const { return ok(); }
  const std::string& why() const { return why_; }
  Failure failure() const { return Failure{why_}; }

 private:
  bool failed_ = false;
  std::string why_;
};

using Status = Result<void>;
