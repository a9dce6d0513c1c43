#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

// One line of a dialogue: who speaks (picture, side), what, and the label of the button that
// moves on.
class ChatData {
 public:
  std::string id;
  bool isRight = false;
  std::string content;
  std::string answer;
  std::string iconPath;  // "Art/HeroPic/" + the picture id
};

// A dialogue script handed to the dialogue panel; OnFilish runs after the last line.
class AChatData {
 public:
  std::string id;
  std::vector<std::shared_ptr<ChatData>> data;
  std::function<void()> OnFilish;
};
