/*
 * Fills a page with one row per troop type of the rule table and passes a payable choice back to
 * the caller. Open decides for each row whether it is locked, Init paints it accordingly, and a
 * tap on an open row travels through the captured callback to Pick, which checks the goods at that
 * moment. Rows come from the page's pool and are painted again on each opening, so colours and
 * click listeners must be set anew every time.
 */
#include "military/barracks/HeroTypeBox.h"

#include <string>

#include <nlohmann/json.hpp>

#include "core/goods/GameTribeAssetManager.h"
#include "core/rules/ConfigReader.h"
#include "core/rules/Const.h"
#include "core/rules/HeroType.h"
#include "core/rules/SoilderConfig.h"
#include "core/services/Util.h"
#include "core/state/GameManager.h"
#include "core/ui/IconAndText.h"
#include "core/ui/UiBind.h"
#include "economy/totem/TotemData.h"
#include "engine/Template.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiJson.h"

// Each field's present value is passed as the fallback, so a template that names neither colour
// keeps the defaults of the header.
void HeroPanelTypeItem::Configure(const nlohmann::json& s) {
  lockColor = engine::uijson::ReadColor(s, "lockColor", lockColor);
  lockHeadColor = engine::uijson::ReadColor(s, "lockHeadColor", lockHeadColor);
}

// Runs once, from Awake or from whichever of Init, ShowUnlock and ShowLock comes first, so a row
// can be filled before it has woken. Parts may be absent from a template, which is why their users
// test each pointer.
void HeroPanelTypeItem::Bind() {
  if (bound_) return;
  bound_ = true;
  engine::GameObject* root = gameObject();
  img = uibind::Component<engine::Image>(root, "img");
  imgHalf = uibind::Component<engine::Image>(root, "imgHalf");
  nameTxt = uibind::Component<engine::Text>(root, "nameTxt");
  introTxt = uibind::Component<engine::Text>(root, "introTxt");
  outline = uibind::Component<engine::Image>(root, "outline");
  box = uibind::Component<engine::Image>(root, "box");
  midline = uibind::Component<engine::Image>(root, "midline");
  midlineup = uibind::Component<engine::Image>(root, "midlineup");
  currentLabel = uibind::Object(root, "currentLabel");
  item = uibind::Object(root, "item");
  itemContainer = uibind::Object(root, "itemContainer");
  // This child is only the pattern for cost rows; it stays hidden, and each clone is switched on
  // separately.
  if (item) item->SetActive(false);
  btn = root->GetComponent<engine::Button>();
  if (!btn) btn = uibind::Component<engine::Button>(root, "btn");
}

void HeroPanelTypeItem::Init(const KivaConfigReader::SoilderConfig& d, std::function<void(HeroType)> Call, bool isUnlock,
                             bool isCurrent) {
  Bind();
  // Has to be set before ShowUnlock, whose click listener takes its copy from this field.
  type = d.SoilderType;
  const std::string pic = Util::GetHeroTypeImg(HeroTypeName(d.SoilderType));
  if (img) img->sprite = pic;
  if (imgHalf) imgHalf->sprite = pic;
  if (isUnlock) {
    ShowUnlock(d, std::move(Call));
  } else {
    ShowLock(d);
  }
  // Set for locked and open rows alike, so a reused row loses the mark of the type it showed
  // before.
  if (currentLabel) currentLabel->SetActive(isCurrent);
}

void HeroPanelTypeItem::ShowUnlock(const KivaConfigReader::SoilderConfig& d, std::function<void(HeroType)> Call) {
  Bind();
  // Drops the cost rows of the previous fill, which would otherwise pile up in front of the new
  // ones. A reference whose object is already gone yields null and is skipped.
  for (const auto& r : _pool)
    if (engine::GameObject* o = r.get()) engine::World::Destroy(o);
  _pool.clear();
  if (nameTxt) nameTxt->text = d.TypeName;
  if (introTxt) introTxt->text = d.Introduction;
  const engine::Color c = Util::GetColor(HeroTypeName(d.SoilderType));
  if (nameTxt) nameTxt->color = c;
  if (introTxt) introTxt->color = c;
  for (engine::Image* part : {outline, box, midline, midlineup})
    if (part) part->color = c;
  // Undoes the dark tint that ShowLock may have left on the pictures.
  if (img) img->color = engine::Color::White();
  if (imgHalf) imgHalf->color = engine::Color{1, 1, 1, 0.3f};
  for (const SingleReward& need : d.BuildNeed) {
    if (!item) break;
    // Without a container the clones go beside the pattern, under its own parent.
    engine::GameObject* row = engine::Templates::Clone(item, itemContainer ? itemContainer : item->parent());
    if (!row) continue;
    row->SetActive(true);
    if (auto* iat = row->GetComponent<IconAndText>()) {
      iat->Init(std::string(Const::goodsTexture) + need.id, std::to_string(need.count), need.id);
      iat->SetColor(c);
    }
    _pool.emplace_back(row);
  }
  if (btn) {
    // Listeners add up, so the old one must go first; otherwise one tap would also call the
    // callback of an earlier opening.
    btn->onClick.RemoveAllListeners();
    const HeroType t = type;
    btn->onClick.AddListener([Call, t] {
      if (Call) Call(t);
    });
  }
}

void HeroPanelTypeItem::ShowLock(const KivaConfigReader::SoilderConfig& d) {
  Bind();
  if (nameTxt) nameTxt->text = "未解锁";
  if (introTxt) introTxt->text = Util::Fill("所在图腾等级{0}解锁此兵种", {std::to_string(d.MinTotemLv)});
  if (nameTxt) nameTxt->color = lockColor;
  if (introTxt) introTxt->color = lockColor;
  if (outline) outline->color = lockColor;
  // The picture and inner frame take the darker head colour, while the outline shares the text's
  // colour.
  for (engine::Image* part : {img, box, midline, midlineup})
    if (part) part->color = lockHeadColor;
  if (imgHalf) imgHalf->color = engine::Color{0, 0, 0, 0.3f};
  if (btn) {
    btn->onClick.RemoveAllListeners();
    // Replaces any listener from an unlocked state. OnLockClick is empty, so tapping a locked type
    // never reaches the caller.
    btn->onClick.AddListener([this] { OnLockClick(); });
  }
}

void HeroTypeBox::Open(int totemMid, std::function<void(HeroType)> Call, HeroType current) {
  PageBase::Open({});
  ClearPool();
  auto totem = GameManager::GetTotem<TotemData>(totemMid);
  // A missing totem counts as level 0, which locks every type that asks for level 1 or more.
  const int lv = totem ? totem->Lv : 0;
  for (const auto& row : KivaConfigReader::ConfigReader::Get<KivaConfigReader::SoilderConfig>()) {
    engine::GameObject* o = GetItem();
    auto* item = o ? o->GetComponent<HeroPanelTypeItem>() : nullptr;
    if (!item) continue;
    // The callback and totem id are captured by value because the tap comes after Open has
    // returned. With a totem of level 2, a type with MinTotemLv 3 gives 2 >= 3, false, and is
    // shown locked.
    item->Init(*row, [this, totemMid, Call](HeroType tt) { Pick(totemMid, tt, Call); }, lv >= row->MinTotemLv,
               row->SoilderType == current);
  }
}

// Checks the closed type first, then the goods; each refusal shows a tip and returns without
// calling the caller.
void HeroTypeBox::Pick(int totemMid, HeroType tt, const std::function<void(HeroType)>& Call) {
  if (tt == HeroType::crossbowman) {
    TipPop("抱歉，游戏暂未开放此兵种!", "提示");
    return;
  }
  auto row = KivaConfigReader::ConfigReader::First<KivaConfigReader::SoilderConfig>(
      [tt](const KivaConfigReader::SoilderConfig& r) { return r.SoilderType == tt; });
  std::vector<SingleReward> more;
  // A type without a table row gets the same tip as one that is too dear, and the test for it must
  // come first because BuildNeed is read from the row. The list `more` is only an output of the
  // check and is not read here.
  if (!row || !GameTribeAssetManager::EnoughGoodsListInTotem(totemMid, row->BuildNeed, more)) {
    TipPop("所需资源不足!", "提示");
    return;
  }
  // The cost is the caller's to take, when the player confirms.
  if (Call) Call(tt);
}

// Skips pooled rows that are switched off or destroyed, so the result holds just what the player
// sees.
std::vector<HeroPanelTypeItem*> HeroTypeBox::Rows() const {
  std::vector<HeroPanelTypeItem*> out;
  for (const auto& r : itemList)
    if (engine::GameObject* o = r.get(); o && o->activeSelf())
      if (auto* item = o->GetComponent<HeroPanelTypeItem>()) out.push_back(item);
  return out;
}
