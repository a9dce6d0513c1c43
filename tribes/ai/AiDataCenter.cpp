#include "tribes/ai/AiDataCenter.h"

#include <algorithm>
#include <memory>

#include "core/services/DevelopHelper.h"
#include "core/services/Util.h"
#include "core/state/GameManager.h"
#include "core/state/PlayerData.h"
#include "engine/DevLog.h"
#include "tribes/ai/AiData.h"

AiDataCenter::Board AiDataCenter::_needLock;
AiDataCenter::Board AiDataCenter::_totemNeed;

namespace {

bool Holds(const AiDataCenter::Rewards& list, const std::string& id) {
  return std::any_of(list.begin(), list.end(), [&](const SingleReward& r) { return r.id == id; });
}

std::string RunningSlot() { return GameManager::pdata ? std::string(GameManager::pdata->SaveFileName) : std::string(); }

// Files the entry in the totem's list unless the list holds that goods id already.
void AddFirst(AiDataCenter::Board& board, int totemMid, const SingleReward& sr) {
  AiDataCenter::Rewards* list = board.Find(totemMid);
  if (!list) {
    board.Set(totemMid, {});
    list = board.Find(totemMid);
  }
  if (Holds(*list, sr.id)) return;
  list->push_back(sr);
}

}  // namespace

std::string AiDataCenter::SideFileName(const std::string& saveFileName) { return saveFileName + "_aiLogic"; }

void AiDataCenter::SendNeed(const SingleReward& sr, int totemMid) {
  if (sr.id == "people" || sr.id == "active") return;
  AddFirst(_totemNeed, totemMid, sr);
}

void AiDataCenter::SendNeed(const Rewards& sr, int totemMid) {
  for (const SingleReward& r : sr) SendNeed(r, totemMid);
}

AiDataCenter::Rewards AiDataCenter::GetNeeds(int totemMid) {
  const Rewards* needs = _totemNeed.Find(totemMid);
  if (!needs) return {};
  const Rewards* locks = _needLock.Find(totemMid);
  if (!locks) return *needs;
  Rewards out;
  out.reserve(needs->size());
  for (const SingleReward& n : *needs) {
    SingleReward r = n;
    auto lock = std::find_if(locks->begin(), locks->end(), [&](const SingleReward& l) { return l.id == n.id; });
    if (lock != locks->end()) r.count = std::max(0, n.count - lock->count);
    out.push_back(r);
  }
  return out;
}

int AiDataCenter::NeedOf(int totemMid, const std::string& goodsId) {
  const Rewards* needs = _totemNeed.Find(totemMid);
  if (!needs) return -1;
  auto need = std::find_if(needs->begin(), needs->end(), [&](const SingleReward& r) { return r.id == goodsId; });
  if (need == needs->end()) return -1;
  const Rewards* locks = _needLock.Find(totemMid);
  if (!locks) return need->count;
  auto lock = std::find_if(locks->begin(), locks->end(), [&](const SingleReward& l) { return l.id == goodsId; });
  return lock == locks->end() ? need->count : std::max(0, need->count - lock->count);
}

void AiDataCenter::SendNeedLock(const SingleReward& sr, int totemMid) { AddFirst(_needLock, totemMid, sr); }

void AiDataCenter::SendNeedLock(const Rewards& sr, int totemMid) {
  for (const SingleReward& r : sr) SendNeedLock(r, totemMid);
}

void AiDataCenter::UnlockNeed(const SingleReward& sr, int totemMid) {
  Rewards* list = _needLock.Find(totemMid);
  if (!list) return;
  for (std::size_t i = list->size(); i-- > 0;) {
    if ((*list)[i].id == sr.id) {
      list->erase(list->begin() + static_cast<std::ptrdiff_t>(i));
      return;
    }
  }
}

void AiDataCenter::UnlockNeed(const Rewards& sr, int totemMid) {
  for (const SingleReward& r : sr) UnlockNeed(r, totemMid);
}

void AiDataCenter::PassOneRound() { _totemNeed.Clear(); }

void AiDataCenter::SaveToLocal() {
  const std::string slot = RunningSlot();
  if (slot.empty()) return;
  auto data = std::make_shared<AiData>();
  data->lists = engine::serial::List<std::shared_ptr<AiNeedLockData>>::New();
  _needLock.ForEach([&](int mid, const Rewards& locks) {
    auto entry = std::make_shared<AiNeedLockData>();
    entry->Mid = mid;
    entry->NeedLock = engine::serial::List<SingleReward>::CopyOf(locks);
    data->lists.Add(entry);
  });
  std::string why;
  if (!Util::Save(SideFileName(slot), data, &why)) engine::DevLog::Error("the need locks were not saved: " + why);
}

void AiDataCenter::LoadFromLocal() {
  Reset();
  const std::string slot = RunningSlot();
  if (slot.empty() || !Util::IsPlainFileName(SideFileName(slot))) return;
  if (!std::filesystem::exists(Util::SaveFilePath(SideFileName(slot)))) return;
  std::shared_ptr<AiData> data;
  std::string why;
  // An unreadable file counts as a missing one: the game starts with no locks.
  if (!Util::Load(SideFileName(slot), data, &why) || !data) {
    engine::DevLog::Error("the need locks were not read, the game goes on without them: " + why);
    return;
  }
  for (const auto& entry : data->lists) {
    if (!entry) continue;
    _needLock.Set(entry->Mid, entry->NeedLock.View());
  }
}

void AiDataCenter::Reset() {
  _needLock.Clear();
  _totemNeed.Clear();
}
