/*
 * Fills a message pop-up from a PopData and wires its buttons. Configure takes the part names,
 * Bind turns them into component pointers once, and Init writes the texts, picks the reporter
 * picture and rebuilds the listeners. A part that is not found stays null and is skipped.
 */
#include "core/ui/Pop.h"

#include <nlohmann/json.hpp>

#include "core/services/SoundManager.h"
#include "core/ui/PopData.h"
#include "core/ui/UiBind.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

constexpr const char* kSystemIconPath = "Art/systemPic/systemIcon";
// The index ties three places together: kFields[i] is the settings key for names_[i], and Bind
// reads names_ by the same numbers, so 6 means okBtn in each of them.
const char* const kFields[9] = {"img", "nameTxt", "contentTxt", "reporterTxt", "okT", "cancelT", "okBtn", "cancelBtn", "exit"};

void setText(engine::Text* t, const std::string& s) {
  if (t) t->text = s;
}

void show(engine::Button* b, bool on) {
  if (b) b->gameObject()->SetActive(on);
}

}  // namespace

void Pop::Configure(const nlohmann::json& s) {
  for (int i = 0; i < 9; ++i) uibind::Read(s, kFields[i], names_[i]);
}

void Pop::Awake() { Bind(); }

void Pop::Bind() {
  // The first call wins, whether it comes from Awake or from Init; names configured after it have
  // no effect.
  if (bound_) return;
  bound_ = true;
  engine::GameObject* root = gameObject();
  img = uibind::Component<engine::Image>(root, names_[0]);
  nameTxt = uibind::Component<engine::Text>(root, names_[1]);
  contentTxt = uibind::Component<engine::Text>(root, names_[2]);
  reporterTxt = uibind::Component<engine::Text>(root, names_[3]);
  okT = uibind::Component<engine::Text>(root, names_[4]);
  cancelT = uibind::Component<engine::Text>(root, names_[5]);
  okBtn = uibind::Component<engine::Button>(root, names_[6]);
  cancelBtn = uibind::Component<engine::Button>(root, names_[7]);
  exit = uibind::Component<engine::Button>(root, names_[8]);
}

void Pop::Init(const PopData& d) {
  Bind();
  setText(nameTxt, d.Name);
  setText(contentTxt, d.content);
  setText(okT, d.okString);
  setText(cancelT, d.cancelString);

  std::string reporter = "汇报人:系统";
  switch (d.type) {
    case PopType::system:
      if (img) img->sprite = kSystemIconPath;
      break;
    case PopType::friend_:
      if (img) img->sprite = "Art/enemyPic/" + d.heroId;
      break;
    case PopType::hero:
      if (img) img->sprite = "Art/HeroPic/" + d.heroId;
      reporter = "汇报人:村民";
      break;
    default:
      break;  // the template's picture stays
  }
  setText(reporterTxt, reporter);

  // The listener keeps an ObjectRef and resolves it on each click, so a pop-up that is already
  // gone is not destroyed a second time.
  const engine::ObjectRef self = gameObject();
  auto close = [self] {
    if (engine::GameObject* o = self.get()) engine::World::Destroy(o);
  };
  // A notice never uses cancelCall, because its cancel button is hidden and gets no listeners
  // here.
  if (d.isTip) {
    show(exit, true);
    show(cancelBtn, false);
    for (engine::Button* b : {exit, okBtn}) {
      if (!b) continue;
      // Old listeners go first, so a second Init does not also run the previous caller's callback.
      b->onClick.RemoveAllListeners();
      b->onClick.AddListener(close);
      if (d.okCall) b->onClick.AddListener(d.okCall);
    }
  } else {
    show(exit, false);
    show(cancelBtn, true);
    for (engine::Button* b : {okBtn, cancelBtn}) {
      if (!b) continue;
      b->onClick.RemoveAllListeners();
      b->onClick.AddListener(close);
    }
    // An empty callback is not added, and the button then just closes the pop-up.
    if (okBtn && d.okCall) okBtn->onClick.AddListener(d.okCall);
    if (cancelBtn && d.cancelCall) cancelBtn->onClick.AddListener(d.cancelCall);
  }
  SoundManager::EfmMult(EfmType::Boo);
}
