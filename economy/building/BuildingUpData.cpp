/*
 * Builds an upgrade request. Both constructors take the goods of the next level and then share
 * Complete, which adds the remaining costs and the paying totem.
 */
#include "economy/building/BuildingUpData.h"

#include <utility>

#include "core/rules/BuildingInfoConfig.h"
#include "core/rules/Const.h"
#include "core/rules/MapItemConfig.h"
#include "core/services/DevelopHelper.h"
#include "core/services/Util.h"
#include "core/state/MapBuildingData.h"

BuildingUpData::BuildingUpData(const std::shared_ptr<MapBuildingData>& d,
                               const KivaConfigReader::BuildingInfoConfig& conf, std::function<void()> call)
    : NextLv(conf.Lv), Callback(std::move(call)), Need(conf.Needs) {
  if (auto info = KivaConfigReader::MapItemConfig::Find(conf.PrefabID)) {
    NextIntro = info->Introduction;
  } else {
    // A missing item row costs only the text: NextIntro stays empty and the request is still
    // completed.
    DevelopHelper::LogError(std::string("item config 加载出错:") + conf.PrefabID);
  }
  Complete(d);
}

BuildingUpData::BuildingUpData(const std::shared_ptr<MapBuildingData>& d, int lv, std::string intro,
                               const std::vector<SingleReward>& nd, std::function<void()> call)
    : NextLv(lv), NextIntro(std::move(intro)), Callback(std::move(call)), Need(nd) {
  Complete(d);
}

void BuildingUpData::Complete(const std::shared_ptr<MapBuildingData>& d) {
  // Without a record the request keeps just its goods, no copy and the default BelongMid.
  if (!d) return;
  buildingData = Util::CloneObject(d);
  auto up = d->UpConfig();
  // Two goods thus give five entries. Without a further level's row, action points and people are
  // added as 0.
  Need.emplace_back(Const::TimeRewardString, d->UpTime(), 0);
  Need.emplace_back(Const::ActiveRewardString, up ? up->ActiveValue : 0, 0);
  Need.emplace_back(Const::PopulationRewardString, up ? up->People : 0, 0);
  BelongMid = d->BelongTotemMid();
}
