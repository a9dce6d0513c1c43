/*
 * Gives list rows an empty refill and a tip pop-up.
 */
#include "core/ui/ItemUiBase.h"

#include "core/ui/UiPops.h"

void ItemUiBase::Refresh(const std::any&) {}

void ItemUiBase::TipPop(const std::string& str, const std::string& title) { UiPops::TipPop(str, title, Reporter); }
