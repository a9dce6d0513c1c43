#pragma once
#include <memory>
#include <string>
#include <utility>

#include "core/goods/GoodsData.h"
#include "core/state/RuleEnumNames.h"
#include "engine/serial/Saved.h"

namespace KivaConfigReader {
class BookConfig;
}

// An exp-book stack of a tribe: a goods stack with its book kind (always ExpBook).
class BookData : public GoodsData {
 public:
  KIVA_SAVED(BookData);
  BookTypeEnum BookType{};

  BookData() = default;
  BookData(std::string gid, int cnt) : GoodsData(std::move(gid), cnt) {}

  // The BookConfig row of the book's goods id; none when the table lacks it.
  std::shared_ptr<const KivaConfigReader::BookConfig> Config() const;
  // The experience one book gives; 0 without a row.
  int BookValue() const;

  template <class V>
  void Members(V& v) {
    v("BookType", BookType);
    v.template Base<GoodsData>(*this);
  }
};
