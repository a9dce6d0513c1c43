/*
 * Plays a dialogue line by line: Init takes the lines and shows the first, and each click on the
 * button shows the next. Show fills in the portrait and label, then starts ShowText, which reveals
 * the text over several frames and keeps the button disabled until it is done. On the last line
 * the button is rewired to Finish, which runs the dialogue's action once and closes the panel.
 */
#include "tribes/chat/ChatPanel.h"

#include <algorithm>

#include "core/rules/ChatData.h"
#include "core/services/DevelopHelper.h"
#include "core/ui/UiBind.h"
#include "engine/Time.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

// The first `n` characters (code points) of a UTF-8 text.
std::string FirstCharacters(const std::string& text, int n) {
  // Steps over one lead byte and then its continuation bytes (10xxxxxx), so a cut never falls
  // inside a character. A three-byte Chinese character moves the position by 3 and counts as one.
  std::size_t at = 0;
  for (int i = 0; i < n && at < text.size(); ++i) {
    ++at;
    while (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) ++at;
  }
  return text.substr(0, at);
}

int CharacterCount(const std::string& text) {
  int n = 0;
  for (unsigned char c : text)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

}  // namespace

void ChatPanel::Awake() {
  PanelBase::Awake();
  Bind();
}

void ChatPanel::Bind() {
  // Both Awake and Init call this, so the parts are found whichever runs first, and the second
  // call does nothing.
  if (bound_) return;
  bound_ = true;
  engine::GameObject* root = gameObject();
  shakeAnim = uibind::Component<engine::TweenAnimation>(root, "shakeAnim");
  shake2Anim = uibind::Component<engine::TweenAnimation>(root, "shake2Anim");
  btn = uibind::Component<engine::Button>(root, "btn");
  content = uibind::Component<engine::Text>(root, "content");
  answer = uibind::Component<engine::Text>(root, "answer");
  img = uibind::Component<engine::Image>(root, "img");
  rightImg = uibind::Component<engine::Image>(root, "rightImg");
}

void ChatPanel::Init(const std::any& data) {
  Bind();
  PanelBase::Init(data);
  if (const auto* p = std::any_cast<std::shared_ptr<AChatData>>(&data)) d = *p;
  // Later changes to the dialogue's list do not reach the panel.
  if (d) _d = d->data;
  // Show dereferences its line unchecked, so null entries must go before the first one is shown.
  _d.erase(std::remove(_d.begin(), _d.end(), nullptr), _d.end());
  currentIndex = 0;
  if (_d.empty()) {
    // Nothing to show: the dialogue ends at once, its finish action included.
    DevelopHelper::Log("a dialogue without lines: closed at once");
    Finish();
    return;
  }
  if (btn) {
    // Old listeners are removed first; otherwise one click would run several.
    btn->onClick.RemoveAllListeners();
    btn->onClick.AddListener([this] { Show(); });
  }
  Show();
}

void ChatPanel::Show() {
  if (finished_ || currentIndex >= static_cast<int>(_d.size())) return;
  if (shakeAnim) shakeAnim->Restart();
  if (shake2Anim) shake2Anim->Restart();
  const ChatData& line = *_d[static_cast<std::size_t>(currentIndex)];
  if (answer) answer->text = line.answer;
  if (img) img->sprite = line.iconPath;
  // True on the last line, since currentIndex has not advanced yet: with 3 lines it holds at index
  // 2.
  if (currentIndex + 1 >= static_cast<int>(_d.size()) && btn) {
    btn->onClick.RemoveAllListeners();
    btn->onClick.AddListener([this] { Finish(); });
  }
  s = "";
  if (content) content->text = s;
  // Advanced before the typing starts, so the next click finds the following line.
  currentIndex += 1;
  StartRoutine(ShowText(line.content));
}

// The text is taken by value because the routine outlives the call that started it and needs its
// own copy.
engine::Routine ChatPanel::ShowText(std::string c) {
  typing_ = true;
  if (btn) btn->interactable = false;
  const float start = engine::Time::time;
  const int total = CharacterCount(c);
  int shown = 0;
  while (shown < total) {
    co_await engine::NextFrame{};
    // n characters stand n x kTypeSeconds after the line began, whatever the frame rate.
    const float elapsed = engine::Time::time - start;
    // The small addition keeps float rounding from losing a character when the quotient lands just
    // under a whole number. A slow frame catches up: after 0.05 s, 5 characters are due at once.
    const int due = std::min(total, static_cast<int>(elapsed / kTypeSeconds + 1e-3f));
    if (due <= shown) continue;
    shown = due;
    s = FirstCharacters(c, shown);
    if (content) content->text = s;
  }
  typing_ = false;
  if (btn) btn->interactable = true;
}

void ChatPanel::Finish() {
  if (finished_) return;
  // Set before the action runs, so a second call from inside it returns at once.
  finished_ = true;
  if (btn) btn->interactable = false;
  if (d && d->OnFilish) {
    // Taken out first: the action may open the next dialogue or leave the scene.
    auto action = d->OnFilish;
    action();
  }
  Close();
}
