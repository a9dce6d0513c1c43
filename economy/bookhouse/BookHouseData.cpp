/*
 * Delivers written books to the tribe's own list, merging them into the stack with the same id.
 */
#include "economy/bookhouse/BookHouseData.h"

#include "core/goods/BookData.h"
#include "core/relations/EnemyManager.h"
#include "core/relations/PartyData.h"
#include "core/services/DevelopHelper.h"

SingleReward BookHouseData::GetRape(SingleReward d) {
  auto party = EnemyManager::GetParty(PartyId());
  // Without a tribe nothing is stored, but d is still returned unchanged to the caller.
  if (!party) {
    DevelopHelper::LogError("book house " + std::to_string(Mid) + ": no tribe " + PartyId() + " for its books");
    return d;
  }
  auto& books = party->Books();
  for (const auto& book : books) {
    if (book && book->GoodsId == d.id) {
      book->Count += d.count;
      return d;
    }
  }
  books.Add(std::make_shared<BookData>(d.id, d.count));
  return d;
}
