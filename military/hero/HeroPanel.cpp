#include "military/hero/HeroPanel.h"

#include <nlohmann/json.hpp>

#include "core/relations/EnemyManager.h"
#include "core/relations/PartyData.h"
#include "core/state/GameManager.h"
#include "core/state/HeroData.h"
#include "core/state/MapBuildingData.h"
#include "core/ui/UiBind.h"
#include "economy/production/ProducingPanelCommon.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "military/hero/HeroDetailBox.h"
#include "military/troop/SoilderItemData.h"

using producingpanel::OnClick;
using producingpanel::SetText;

void HeroPanel::Configure(const nlohmann::json& s) {
  PanelBase::Configure(s);
  uibind::Read(s, "detail", detailName_);
}

void HeroPanel::Awake() {
  PanelBase::Awake();
  BindParts();
}

void HeroPanel::OnDestroy() {
  if (Instance == this) Instance = nullptr;
  PanelBase::OnDestroy();
}

void HeroPanel::BindParts() {
  if (partsBound_) return;
  partsBound_ = true;
  detail = uibind::Component<HeroDetailBox>(gameObject(), detailName_);
  if (detail) detail->panel = this;
}

void HeroPanel::Init(const std::any& data) {
  Instance = this;
  BindParts();
  PanelBase::Init(data);
}

void HeroPanel::Refresh(const std::any& data) {
  PanelBase::Refresh(data);
  BindParts();
  ClearPool();
  heros.clear();
  if (auto me = EnemyManager::GetParty(GameManager::PlayerPartyId()))
    for (const auto& h : me->Heros())
      if (h) heros.push_back(h);
  SortHeros(heros);
  for (const auto& h : heros) {
    engine::GameObject* row = GetItem();
    auto* item = row ? row->GetComponent<HeroPanelItem>() : nullptr;
    if (!item) break;
    item->Init(h);
  }
  if (!heros.empty()) {
    ShowDetail(heros.front());
  } else {
    currentSelectHero = nullptr;
    if (detail) detail->ShowNull();
  }
}

void HeroPanel::ShowDetail(const std::shared_ptr<HeroData>& hd) {
  currentSelectHero = hd;
  if (detail && hd) detail->Refresh(hd);
}

void HeroPanel::SortHeros(std::vector<std::shared_ptr<HeroData>>& list) {
  const std::size_t n = list.size();
  auto bubble = [&](auto key) {
    for (std::size_t i = 0; i + 1 < n; ++i)
      for (std::size_t j = 0; j + 1 < n - i; ++j)
        if (key(*list[j]) < key(*list[j + 1])) std::swap(list[j], list[j + 1]);
  };
  bubble([](const HeroData& h) { return h.Star(); });
  bubble([](const HeroData& h) { return h.Lv; });
  std::vector<std::shared_ptr<HeroData>> busy, free;
  for (auto& h : list) (h->LocalMid != 0 ? busy : free).push_back(std::move(h));
  list = std::move(busy);
  list.insert(list.end(), free.begin(), free.end());
}

// ---- One row

void HeroPanelItem::Configure(const nlohmann::json& s) {
  uibind::Read(s, "workingSp", workingSp);
  uibind::Read(s, "battleSp", battleSp);
}

void HeroPanelItem::Awake() { Bind(); }

void HeroPanelItem::Bind() {
  if (bound_) return;
  bound_ = true;
  engine::GameObject* root = gameObject();
  btn = uibind::Component<engine::Button>(root, "btn");
  if (!btn) btn = root->GetComponent<engine::Button>();
  img = uibind::Component<engine::Image>(root, "img");
  lvTxt = uibind::Component<engine::Text>(root, "lvTxt");
  nameTxt = uibind::Component<engine::Text>(root, "nameTxt");
  starTxt = uibind::Component<engine::Text>(root, "starTxt");
  typeImg = uibind::Component<engine::Image>(root, "typeImg");
}

void HeroPanelItem::Init(const std::shared_ptr<HeroData>& h) {
  Bind();
  OnClick(btn, [h] {
    if (HeroPanel::Instance) HeroPanel::Instance->ShowDetail(h);
  });
  SetText(lvTxt, std::to_string(h->Lv));
  SetText(nameTxt, h->HeroName());
  if (img) img->sprite = "Art/HeroPic/" + std::string(h->HeroId);
  std::string stars;
  for (int i = 0; i < h->Star(); ++i) stars += "★";
  SetText(starTxt, stars);
  if (!typeImg) return;
  if (h->IsFree()) {
    typeImg->gameObject()->SetActive(false);
    return;
  }
  // A serving hero whose item is gone keeps the picture the row had.
  GameManager::ItemPtr item;
  if (!GameManager::TryGetItemData(h->LocalMid, item) || !item) return;
  typeImg->gameObject()->SetActive(true);
  if (dynamic_cast<SoilderItemData*>(item.get()))
    typeImg->sprite = battleSp;
  else if (dynamic_cast<MapBuildingData*>(item.get()))
    typeImg->sprite = workingSp;
}
