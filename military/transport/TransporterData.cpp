#include "military/transport/TransporterData.h"

TransporterData::TransporterData(std::string prefabId, int mid, Dot pos, int hp,
                                 std::string heroOnlyId, std::string partyId, int belongHouseId,
                                 engine::serial::List<SingleReward> goods)
    : MapItemData(std::move(prefabId), mid),
      Movement(std::make_shared<MovementData>(5)),
      Health(std::make_shared<TransproterHealthData>(hp, heroOnlyId, 20)),
      State(TransporterState::Idle),
      HeroOnlyId(heroOnlyId),
      BelongSoilderHouseMid(belongHouseId),
      ContainGoods(std::move(goods)) {
  TilePosition = pos;
  _partyId = std::move(partyId);
}
