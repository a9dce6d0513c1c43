/*
 * Fills a label, looking its Text up once and doing nothing without one.
 */
#include "editor/area/MapEdit.h"

#include "engine/ui/Text.h"

void EitorBuildingTxt::Refresh(const std::string& content) {
  if (!txt) txt = gameObject()->GetComponent<engine::Text>();
  if (txt) txt->text = content;
}
