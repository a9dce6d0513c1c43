/*
 * Hands a pooled object back by deactivating it, which is how ObjectPool recognises one free for
 * reuse.
 */
#include "core/services/ObjectPoolBase.h"

#include <nlohmann/json.hpp>

void ObjectPoolBase::Clear() {
  if (gameObject()) gameObject()->SetActive(false);
}

void ObjectPoolBase::Configure(const nlohmann::json& settings) {
  if (auto it = settings.find("ItemName"); it != settings.end() && it->is_string())
    ItemName = it->get<std::string>();
}
