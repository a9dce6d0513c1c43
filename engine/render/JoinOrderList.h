#pragma once
// A list of members in the order they joined, where leaving costs no scan: every member keeps
// its place in the list, a leaver's place is emptied, and the empty places are closed up in one
// pass (the order kept) when the whole list is read or when they come to half of it. Destroying
// thousands of members in one frame is then linear. Used by the renderers, the hit shapes and
// the toggle groups.
#include <cstddef>
#include <vector>

namespace engine {

template <class T>
class JoinOrderList {
 public:
  // Where a member keeps its place; npos while outside the list.
  static constexpr std::size_t npos = static_cast<std::size_t>(-1);

  // Appends `t`, which keeps its place in `slot` (the list updates it when closing up).
  void Add(T* t, std::size_t& slot) {
    if (slot != npos) return;
    if (holes_ > 0 && 2 * holes_ >= items_.size()) CloseUp();
    slot = items_.size();
    items_.push_back(t);
    slots_.push_back(&slot);
  }

  // Takes out the member at `slot`; the place stays empty (null) until the list is closed up,
  // so that a walk over the list meanwhile neither skips nor repeats a member.
  void Remove(std::size_t& slot) {
    if (slot == npos || slot >= items_.size()) return;
    items_[slot] = nullptr;
    slots_[slot] = nullptr;
    ++holes_;
    slot = npos;
  }

  bool Contains(const std::size_t& slot) const { return slot != npos; }

  // The members, oldest first, with no empty place.
  const std::vector<T*>& Items() {
    if (holes_ > 0) CloseUp();
    return items_;
  }
  // The list as it is: empty places are null.
  const std::vector<T*>& Raw() const { return items_; }
  std::size_t Size() const { return items_.size() - holes_; }

  void CloseUp() {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < items_.size(); ++i) {
      if (!items_[i]) continue;
      items_[kept] = items_[i];
      slots_[kept] = slots_[i];
      *slots_[kept] = kept;
      ++kept;
    }
    items_.resize(kept);
    slots_.resize(kept);
    holes_ = 0;
  }

 private:
  std::vector<T*> items_;
  std::vector<std::size_t*> slots_;
  std::size_t holes_ = 0;
};

}  // namespace engine
