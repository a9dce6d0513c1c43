#pragma once
#include <string>

#include "engine/Object.h"

// The base of every pooled view. The pool never destroys its objects: Clear() hands one back,
// and the next request for the same template reuses it.
class ObjectPoolBase : public engine::Behaviour {
 public:
  // The pool key: the name of the template the object was made from.
  std::string ItemName;

  // Hands the object back to the pool. The base only hides it; map views unregister first.
  virtual void Clear();

  void Configure(const nlohmann::json& settings) override;
};
