#pragma once
#include <functional>
#include <string>
#include <utility>

// The reporter kind of a message pop-up. `friend` is a C++ keyword, hence `friend_`.
enum class PopType : int {
  hero = 0,
  friend_ = 1,
  system = 2,
};

// The content of one message pop-up, made by the caller.
struct PopData {
  std::string heroId;  // picture id of the reporter
  bool isTip = false;  // true: a notice with one button and a close button; false: a choice
  std::string Name;    // title
  std::string content;
  PopType type = PopType::hero;
  std::string okString;
  std::string cancelString;
  std::function<void()> okCall;      // run on ok (and, for a notice, also on close)
  std::function<void()> cancelCall;  // run on cancel

  PopData() = default;
  PopData(bool isTip_, std::string name, std::string content_, std::string id, PopType tp,
          std::function<void()> okCall_, std::string ok, std::string cacel,
          std::function<void()> cancelCall_)
      : heroId(std::move(id)),
        isTip(isTip_),
        Name(std::move(name)),
        content(std::move(content_)),
        type(tp),
        okString(std::move(ok)),
        cancelString(std::move(cacel)),
        okCall(std::move(okCall_)),
        cancelCall(std::move(cancelCall_)) {}
};
