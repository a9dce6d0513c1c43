/*
 * Fills the detail area for one tribe and empties it again. ShowDetail clears the old contents,
 * writes the head, lets the three Refresh methods add rows for troops, goods and relations, then
 * sets the meter and distance and hands the tribe to the act menu. The totals are counted afresh
 * from the tribe's totems at each call. Colours come from the open FriendPanel, so the area also
 * works without one, just untinted.
 */
#include "tribes/friends/FriendPanelDetail.h"

#include "core/goods/WareHouseData.h"
#include "core/relations/EnemyManager.h"
#include "core/relations/PartyData.h"
#include "core/relations/RelationshipData.h"
#include "core/rules/Const.h"
#include "core/services/Util.h"
#include "core/state/GameManager.h"
#include "core/ui/IconAndText.h"
#include "core/ui/UiBind.h"
#include "economy/totem/TotemData.h"
#include "engine/ui/Image.h"
#include "engine/ui/RowPool.h"
#include "engine/ui/Text.h"
#include "military/barracks/SoilderHouseData.h"
#include "tribes/friends/FriendInteractionPop.h"
#include "tribes/friends/FriendPanel.h"

namespace {

// Adds `n` to the entry of `key`, a new entry at the end when there is none.
template <class K>
void AddTo(std::vector<std::pair<K, int>>& sums, const K& key, int n) {
  // A linear search in a vector instead of a map keeps the entries in the order first met, which
  // is the order of the rows on screen. Adding a:3, b:2, a:4 gives a:7, b:2. A zero for a new key
  // still makes an entry.
  for (auto& [k, v] : sums)
    if (k == key) {
      v += n;
      return;
    }
  sums.emplace_back(key, n);
}

}  // namespace

void FriendPanelDetail::Awake() { Bind(); }

// Called from Awake and from Clear, so ShowNull and ShowDetail work even when they come before
// Awake; bound_ makes the second call do nothing.
void FriendPanelDetail::Bind() {
  if (bound_) return;
  bound_ = true;
  engine::GameObject* root = gameObject();
  headImg = uibind::Component<engine::Image>(root, "headImg");
  nameTxt = uibind::Component<engine::Text>(root, "nameTxt");
  interactionGo = uibind::Object(root, "interactionGo");
  iat = uibind::Object(root, "iat");
  relationIat = uibind::Object(root, "relationIat");
  soildersContainer = uibind::Object(root, "soildersContainer");
  assetsContainer = uibind::Object(root, "assetsContainer");
  relationsContainer = uibind::Object(root, "relationsContainer");
  buildingContainer = uibind::Object(root, "buildingContainer");
  relationshipValue = uibind::Component<engine::Text>(root, "relationshipValue");
  distanceTxt = uibind::Component<engine::Text>(root, "distanceTxt");
  relationshipImg = uibind::Component<engine::Image>(root, "relationshipImg");
  relationshipOutline = uibind::Component<engine::Image>(root, "relationshipOutline");
  nullGo = uibind::Object(root, "nullGo");
  // The row templates stay hidden; only their copies are shown.
  for (engine::GameObject* t : {iat.get(), relationIat.get()})
    if (t) t->SetActive(false);
}

// Clear does not touch nullGo, so it is switched on here and off again in ShowDetail once there is
// a tribe.
void FriendPanelDetail::ShowNull() {
  Clear();
  if (nullGo) nullGo->SetActive(true);
}

void FriendPanelDetail::Clear() {
  Bind();
  shown = nullptr;
  if (nameTxt) nameTxt->text = "---";
  // Hiding the rows makes them free for reuse. Without it, a tribe with two troop types shown
  // after one with four would keep rows of the earlier tribe.
  for (auto* rows : {&soilders, &relations, &assets, &buildings}) engine::RowPool::HideRows(*rows);
}

// Each list needs its own rows vector and container, even where two share a template, as troops
// and goods share iat. Gives null when no row could be made or the row carries no IconAndText;
// callers then leave that entry out.
IconAndText* FriendPanelDetail::Row(std::vector<engine::ObjectRef>& rows, engine::GameObject* rowTemplate,
                                    engine::GameObject* container) {
  engine::GameObject* row = engine::RowPool::TakeRow(rows, rowTemplate, container, false);
  return row ? row->GetComponent<IconAndText>() : nullptr;
}

// Do not pass the member shown itself: d is a reference and Clear resets shown, so d would turn
// null and the area would end up empty.
void FriendPanelDetail::ShowDetail(const std::shared_ptr<PartyData>& d) {
  Clear();
  if (!d) {
    ShowNull();
    return;
  }
  shown = d;
  const std::string id = d->PartyId;
  if (headImg) headImg->sprite = std::string(Const::enemyTexture) + id;
  if (nameTxt) nameTxt->text = d->Name();
  if (nullGo) nullGo->SetActive(false);
  RefreshASoilder(*d);
  RefreshAsset(*d);
  RefreshRelations(*d);

  const int v = EnemyManager::GetEnemyRelationshipToMe(id);
  FriendPanel* screen = FriendPanel::Instance;
  // White stands in for the band colour when no relation screen is open.
  const engine::Color c = screen ? screen->GetValueColor(v) : engine::Color::White();
  if (relationshipValue) {
    relationshipValue->text = std::to_string(v);
    relationshipValue->color = c;
  }
  if (relationshipOutline) relationshipOutline->color = c;
  if (relationshipImg) {
    // The relation value is read as a percentage of the filled image: 65 fills 0.65 of it. The
    // fill takes the band colour at an alpha of 0.2, while the number and the outline use the
    // colour as it is.
    relationshipImg->fillAmount = static_cast<float>(v) / 100.0f;
    relationshipImg->color = {c.r, c.g, c.b, 0.2f};
  }
  if (distanceTxt) distanceTxt->text = std::to_string(Util::GetTribeBetweenWeek(GameManager::PlayerPartyId(), id)) + "周";
  // The act menu is set up again for each tribe shown, so its buttons and its stored tribe match
  // the head above it.
  if (interactionGo)
    if (auto* pop = interactionGo->GetComponent<FriendInteractionPop>()) pop->Init(d);
}

std::vector<std::pair<HeroType, int>> FriendPanelDetail::CaculateSoilder(const PartyData& p) {
  std::vector<std::pair<HeroType, int>> sums;
  for (const auto& totem : GameManager::GetPartyAllTotems(p.PartyId)) {
    auto barracks = GameManager::GetTotemSoilderHouses(totem->Mid);
    if (barracks.IsNull()) continue;
    for (const auto& b : barracks)
      for (const auto& [type, count] : b->TotalSoilderCountDetail()) AddTo(sums, type, count);
  }
  return sums;
}

// Sums over all warehouses: 30 of one goods id in one store and 20 in another give a single row of
// 50. Stores without a goods list and empty slots are passed over.
std::vector<std::pair<std::string, int>> FriendPanelDetail::CaculateAsset(const PartyData& p) {
  std::vector<std::pair<std::string, int>> sums;
  for (const auto& totem : GameManager::GetPartyAllTotems(p.PartyId))
    for (const auto& store : GameManager::GetAllSpItemInTotem<WareHouseData>(totem->Mid)) {
      if (store->goods.IsNull()) continue;
      for (const auto& g : store->goods)
        if (g) AddTo(sums, std::string(g->GoodsId), g->Count);
    }
  return sums;
}

void FriendPanelDetail::RefreshASoilder(const PartyData& p) {
  for (const auto& [type, count] : CaculateSoilder(p))
    if (IconAndText* row = Row(soilders, iat.get(), soildersContainer))
      row->Init(std::string(Const::iconPath) + HeroTypeName(type), "×" + std::to_string(count), HeroTypeName(type));
}

void FriendPanelDetail::RefreshAsset(const PartyData& p) {
  for (const auto& [goodsId, count] : CaculateAsset(p))
    if (IconAndText* row = Row(assets, iat.get(), assetsContainer))
      row->Init(std::string(Const::goodsTexture) + goodsId, "×" + Util::GetNumStr(count), goodsId);
}

void FriendPanelDetail::RefreshRelations(const PartyData& p) {
  FriendPanel* screen = FriendPanel::Instance;
  for (const auto& r : p.Relationships()) {
    // A relationship names its two tribes as PartyA and PartyB, and p may be either, so the other
    // side is whichever id is not p's.
    const std::string other = r->PartyA == p.PartyId ? std::string(r->PartyB) : std::string(r->PartyA);
    auto otherParty = EnemyManager::GetParty(other);
    // When the other tribe cannot be found, its id stands in for the name, so the relation still
    // gets a row.
    const std::string name = otherParty ? otherParty->Name() : other;
    std::string text = Util::Fill("{0}({1})", {name, std::to_string(r->friendValue())});
    // The flags are tested independently, so several tags can follow one another; an allied tribe
    // at 85 reads as its name, then (85)[盟].
    if (r->isBrother) text += "[盟]";
    if (r->isOvercome) text += "[征服]";
    if (r->beOvercome) text += "[上级]";
    IconAndText* row = Row(relations, relationIat.get(), relationsContainer);
    if (!row) continue;
    row->Init(std::string(Const::enemyTexture) + other, text, other);
    // Tinted by the relation between these two tribes, not by the shown tribe's relation to the
    // player, which colours the meter.
    if (screen) row->SetColor(screen->GetValueColor(r->friendValue()));
  }
}
