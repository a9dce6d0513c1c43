#pragma once
#include <functional>
#include <utility>
#include <vector>

namespace engine {

// A list of listeners of a control's event (a button's click, a toggle's change, ...).
// AddListener gives an id for RemoveListener. An Invoke calls the listeners present when it
// started, in the order they were added; listeners added or removed meanwhile count from the
// next Invoke on.
template <class... Args>
class UiEvent {
 public:
  using Listener = std::function<void(Args...)>;

  int AddListener(Listener f) {
    const int id = nextId_++;
    listeners_.push_back({id, std::move(f)});
    return id;
  }
  void RemoveListener(int id) {
    std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; });
  }
  void RemoveAllListeners() { listeners_.clear(); }
  int listenerCount() const { return static_cast<int>(listeners_.size()); }

  void Invoke(Args... args) const {
    const std::vector<Entry> snapshot = listeners_;
    for (const Entry& e : snapshot)
      if (e.call) e.call(args...);
  }

 private:
  struct Entry {
    int id;
    Listener call;
  };
  std::vector<Entry> listeners_;
  int nextId_ = 1;
};

}  // namespace engine
