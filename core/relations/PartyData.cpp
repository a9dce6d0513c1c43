#include "core/relations/PartyData.h"

#include "core/relations/RelationshipData.h"
#include "core/rules/PartyConfig.h"
#include "core/services/DevelopHelper.h"
#include "core/state/GameManager.h"
#include "core/state/HeroData.h"
#include "core/state/PlayerData.h"

std::shared_ptr<const KivaConfigReader::PartyConfig> PartyData::Config() const {
  auto row = KivaConfigReader::PartyConfig::Find(PartyId);
  if (!row) DevelopHelper::LogError("找不到partyid：" + PartyId);
  return row;
}

std::string PartyData::Name() const {
  auto row = Config();
  return row ? row->Name : std::string();
}

std::string PartyData::Introduction() const {
  auto row = Config();
  return row ? row->Introduction : std::string();
}

int PartyData::CharacterValue() const {
  auto row = Config();
  return row ? row->CharacterValue : 0;
}

int PartyData::CharactorActiveValue() const {
  auto row = Config();
  return row ? row->CharactorActiveValue : 0;
}

std::vector<SingleReward> PartyData::FavorGiving() const {
  auto row = Config();
  return row ? row->Giving : std::vector<SingleReward>();
}

std::vector<SingleReward> PartyData::FavorNeed() const {
  auto row = Config();
  return row ? row->Needs : std::vector<SingleReward>();
}

std::vector<std::shared_ptr<RelationshipData>> PartyData::Relationships() const {
  std::vector<std::shared_ptr<RelationshipData>> found;
  if (!GameManager::pdata) return found;
  for (const auto& r : GameManager::pdata->_relations) {
    if (r && r->Contain(PartyId)) found.push_back(r);
  }
  return found;
}

std::vector<std::shared_ptr<HeroData>> PartyData::Heros() const {
  std::vector<std::shared_ptr<HeroData>> found;
  if (!GameManager::pdata) return found;
  for (const auto& h : GameManager::pdata->heros) {
    if (h && h->LocalParty == PartyId) found.push_back(h);
  }
  return found;
}

void PartyData::RemoveOutsideSoilder(int soilderMid) {
  auto& list = OutsideSoilders();
  for (size_t i = 0; i < list.size(); ++i) {
    if (list[i].SoilderMid == soilderMid) {
      list.RemoveAt(i);
      return;
    }
  }
}

void PartyData::PassOneRound() {
  ActiveValue = ActiveMaxValue();
  // A computer tribe's diplomatic choices of the round come here, after the refill.
}
