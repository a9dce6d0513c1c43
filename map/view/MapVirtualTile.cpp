/*
 * Positions a selection marker directly and sets isSet by hand, because MapItem::OnSpwan refuses a
 * null record.
 */
#include "map/view/MapVirtualTile.h"

#include "core/grid/Dot.h"

void MapVirtualTile::Refresh(Dot d) {
  engine::Vec3 pos = Dot::GetWorldPosByDot(d, false);
  gameObject()->SetPosition(pos);
  mapPosition = d;
  isSet = true;
}
