#pragma once
// The dialogue panel: a dialogue's lines one at a time, each typed out with its portrait and
// the button's label; after the last line the dialogue's finish action runs and the panel
// closes. Opened by UIManager::ShowDialog with a std::shared_ptr<AChatData>.
//
// Template "PanelPrefabs/chatPanel" ({"type": "ChatPanel", ...}, plus the panel frame's
// settings); parts found by their field names: "btn", "content", "answer", "img", "rightImg",
// and the objects "shakeAnim" and "shake2Anim" whose animations restart on every line.
#include <any>
#include <memory>
#include <string>
#include <vector>

#include "core/ui/PanelBase.h"
#include "engine/Routine.h"

class AChatData;
class ChatData;
namespace engine {
class Image;
class Text;
}  // namespace engine

class ChatPanel : public PanelBase {
 public:
  // Seconds between two typed characters.
  static constexpr float kTypeSeconds = 0.01f;

  engine::TweenAnimation* shakeAnim = nullptr;
  engine::TweenAnimation* shake2Anim = nullptr;
  engine::Button* btn = nullptr;
  engine::Text* content = nullptr;
  engine::Text* answer = nullptr;
  engine::Image* img = nullptr;
  engine::Image* rightImg = nullptr;
  std::shared_ptr<AChatData> d;
  std::vector<std::shared_ptr<ChatData>> _d;
  int currentIndex = 0;
  std::string s;

  void Init(const std::any& data) override;
  // Shows the line at currentIndex and moves on.
  void Show();
  // Types `c` into the content, a character every kTypeSeconds; the button waits meanwhile.
  engine::Routine ShowText(std::string c);
  // Whether the line shown is still being typed.
  bool Typing() const { return typing_; }

  void Awake() override;

 private:
  void Bind();
  void Finish();
  bool bound_ = false;
  bool typing_ = false;
  bool finished_ = false;
};
