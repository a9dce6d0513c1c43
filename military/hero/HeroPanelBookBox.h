#pragma once
// The book box of the hero screen: one row per exp-book stack of the player's tribe that still
// holds a book; a tap feeds one book to the hero shown. "noGo" shows when there is no book.
//
// Template ({"type": "HeroPanelBookBox", ...}): parts "item" (the row template),
// "itemContainer", "exit", "noGo". Row ({"type": "HeroPanelBookItem"}): parts "root" (default
// the row itself), "img", "count", "nameTxt", "btn" (or the row's own button).
#include <memory>
#include <vector>

#include "engine/Object.h"

class BookData;
namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

class HeroPanelBookBox : public engine::Behaviour {
 public:
  engine::GameObject* item = nullptr;
  engine::GameObject* itemContainer = nullptr;
  engine::Button* exit = nullptr;
  engine::GameObject* noGo = nullptr;
  std::vector<engine::ObjectRef> pool;

  void Refresh();
  // The rows on show, in list order.
  std::vector<class HeroPanelBookItem*> ShownRows();

  void Awake() override;

 private:
  void Bind();
  bool bound_ = false;
};

class HeroPanelBookItem : public engine::Behaviour {
 public:
  engine::GameObject* root = nullptr;
  engine::Image* img = nullptr;
  engine::Text* count = nullptr;
  engine::Text* nameTxt = nullptr;
  engine::Button* btn = nullptr;
  std::shared_ptr<BookData> data;

  void Refresh(const std::shared_ptr<BookData>& g, HeroPanelBookBox* rt);
  // Feeds one book to the hero shown, then shows the screen, the hero and the box again.
  void OnClick();

  void Awake() override;

 private:
  void Bind();
  bool bound_ = false;
};
