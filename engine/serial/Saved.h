#pragma once
// What a saved record's header needs: the nullable string, the system collections with
// reference semantics (null, empty and shared stay distinct), the date-time word and the
// declaration macros. The writer and reader themselves are in engine/serial/Nrbf.h.
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine::serial {

// A std::string that can also be null, as the saved format's strings can. A default one is
// null; assigning any text (even "") makes it non-null. Text that is not empty is never null.
class String : public std::string {
 public:
  String() = default;
  String(const char* s) : std::string(s ? s : ""), null_(s == nullptr) {}
  String(std::string s) : std::string(std::move(s)), null_(false) {}
  String(std::string_view s) : std::string(s), null_(false) {}
  String(const String&) = default;
  String(String&&) noexcept = default;
  String& operator=(const String&) = default;
  String& operator=(String&&) noexcept = default;
  String& operator=(const char* s) { return *this = String(s); }
  String& operator=(std::string s) {
    std::string::operator=(std::move(s));
    null_ = false;
    return *this;
  }
  String& operator=(std::string_view s) { return *this = std::string(s); }

  static String Null() { return String(); }
  bool IsNull() const { return null_ && empty(); }
  void SetNull() {
    clear();
    null_ = true;
  }

 private:
  bool null_ = true;
};

// A date-time as the format stores it: bits 0..61 ticks of 100 ns since 0001-01-01,
// bits 62..63 the kind (0 unspecified, 1 UTC, 2 local). Kept raw so it writes back unchanged.
struct DateTime {
  std::uint64_t raw = 0;

  static DateTime FromTicks(std::int64_t ticks, int kind = 0) {
    return DateTime{(static_cast<std::uint64_t>(ticks) & kTickMask) |
                    (static_cast<std::uint64_t>(kind & 3) << 62)};
  }
  std::int64_t Ticks() const { return static_cast<std::int64_t>(raw & kTickMask); }
  int Kind() const { return static_cast<int>(raw >> 62); }
  bool operator==(const DateTime&) const = default;

  static constexpr std::uint64_t kTickMask = (std::uint64_t{1} << 62) - 1;
};

// The body of a List<T>: its elements plus the two numbers the format carries with them
// (the capacity of the backing array and the modification count), grown the way the original
// runtime grows them so that files keep their bytes.
template <class T>
struct ListBody {
  std::vector<T> items;
  std::int32_t capacity = 0;
  std::int32_t version = 0;
};

// List<T> with reference semantics: copies share one body, like the original's lists
// (two members may name one list). A default List is null; New() makes an empty one.
template <class T>
class List {
 public:
  using value_type = T;
  List() = default;
  List(std::nullptr_t) {}
  List(std::initializer_list<T> init) : body_(std::make_shared<ListBody<T>>()) {
    for (const T& v : init) Add(v);
  }
  List(const List&) = default;
  List(List&& other) noexcept : body_(std::move(other.body_)) { ++edits_; }
  List& operator=(const List& other) {
    body_ = other.body_;
    ++edits_;
    return *this;
  }
  List& operator=(List&& other) noexcept {
    body_ = std::move(other.body_);
    ++edits_;
    return *this;
  }

  // How many times a list of this element type was changed or pointed at another body, all
  // lists together: a cache over many lists knows none of them changed while it stays put.
  // Writing through Items() or operator[] is not counted (nor is it in the modification number).
  static std::uint64_t Edits() { return edits_; }

  static List New(std::int32_t capacity = 0) {
    List l;
    l.body_ = std::make_shared<ListBody<T>>();
    l.body_->capacity = capacity < 0 ? 0 : capacity;
    return l;
  }
  // A new list holding a copy of the elements (capacity = count, as a copying constructor).
  static List CopyOf(const std::vector<T>& items) {
    List l = New(static_cast<std::int32_t>(items.size()));
    l.body_->items = items;
    return l;
  }

  bool IsNull() const { return body_ == nullptr; }
  explicit operator bool() const { return body_ != nullptr; }
  // Creates the empty list when null (the "create on first use" accessors); returns *this.
  List& EnsureCreated() {
    if (!body_) {
      body_ = std::make_shared<ListBody<T>>();
      ++edits_;
    }
    return *this;
  }
  void Reset() {
    body_.reset();
    ++edits_;
  }

  // Elements of a non-null list. View() is also safe on a null list (empty).
  std::vector<T>& Items() { return body_->items; }
  const std::vector<T>& Items() const { return body_->items; }
  const std::vector<T>& View() const { return body_ ? body_->items : Empty(); }
  operator const std::vector<T>&() const { return View(); }

  std::size_t size() const { return body_ ? body_->items.size() : 0; }
  int Count() const { return static_cast<int>(size()); }
  bool empty() const { return size() == 0; }
  T& operator[](std::size_t i) { return body_->items[i]; }
  const T& operator[](std::size_t i) const { return body_->items[i]; }
  auto begin() { return body_ ? body_->items.begin() : Dummy().begin(); }
  auto end() { return body_ ? body_->items.end() : Dummy().end(); }
  auto begin() const { return View().begin(); }
  auto end() const { return View().end(); }

  // Modifications count towards the stored modification number and grow the stored capacity
  // as the original runtime does (0, 4, 8, 16 ...).
  void Add(T v) {
    EnsureCreated();
    Grow(body_->items.size() + 1);
    body_->items.push_back(std::move(v));
    ++body_->version;
    ++edits_;
  }
  void Insert(std::size_t index, T v) {
    EnsureCreated();
    Grow(body_->items.size() + 1);
    body_->items.insert(body_->items.begin() + static_cast<std::ptrdiff_t>(index), std::move(v));
    ++body_->version;
    ++edits_;
  }
  void RemoveAt(std::size_t index) {
    body_->items.erase(body_->items.begin() + static_cast<std::ptrdiff_t>(index));
    ++body_->version;
    ++edits_;
  }
  template <class U>
  bool Remove(const U& v) {
    if (!body_) return false;
    for (std::size_t i = 0; i < body_->items.size(); ++i) {
      if (body_->items[i] == v) {
        RemoveAt(i);
        return true;
      }
    }
    return false;
  }
  void Clear() {
    EnsureCreated();
    body_->items.clear();
    ++body_->version;
    ++edits_;
  }
  void Set(std::size_t index, T v) {
    body_->items[index] = std::move(v);
    ++body_->version;
    ++edits_;
  }

  ListBody<T>* Body() const { return body_.get(); }
  const std::shared_ptr<ListBody<T>>& Shared() const { return body_; }
  void SetShared(std::shared_ptr<ListBody<T>> b) {
    body_ = std::move(b);
    ++edits_;
  }
  // True when both name the same list object (or both are null).
  friend bool SameObject(const List& a, const List& b) { return a.body_ == b.body_; }

 private:
  void Grow(std::size_t needed) {
    auto cap = static_cast<std::size_t>(body_->capacity);
    if (needed <= cap) return;
    std::size_t next = cap == 0 ? 4 : cap * 2;
    if (next < needed) next = needed;
    body_->capacity = static_cast<std::int32_t>(next);
  }
  static const std::vector<T>& Empty() {
    static const std::vector<T> empty;
    return empty;
  }
  static std::vector<T>& Dummy() {
    static std::vector<T> dummy;
    return dummy;
  }
  std::shared_ptr<ListBody<T>> body_;
  static inline std::uint64_t edits_ = 0;
};

// The body of a HashSet<T>: elements in slot order (insertion order), the bucket count and
// the modification count the format carries.
template <class T, class Hash, class Eq>
struct HashSetBody {
  std::vector<T> items;
  std::unordered_map<T, std::size_t, Hash, Eq> index;
  std::int32_t capacity = 0;
  std::int32_t version = 0;
};

// The bucket counts the original set grows through (its prime table).
std::int32_t HashSetPrime(std::int32_t min);

// HashSet<T> with reference semantics, like List. Iteration is in insertion order, which is
// the order the format stores the elements in.
template <class T, class Hash = std::hash<T>, class Eq = std::equal_to<T>>
class HashSet {
 public:
  using value_type = T;
  using hasher = Hash;
  using key_equal = Eq;
  using Body = HashSetBody<T, Hash, Eq>;
  HashSet() = default;
  HashSet(std::nullptr_t) {}
  static HashSet New() {
    HashSet s;
    s.body_ = std::make_shared<Body>();
    return s;
  }
  bool IsNull() const { return body_ == nullptr; }
  explicit operator bool() const { return body_ != nullptr; }
  HashSet& EnsureCreated() {
    if (!body_) body_ = std::make_shared<Body>();
    return *this;
  }

  // True when the element was not there yet.
  bool Add(const T& v) {
    EnsureCreated();
    if (body_->index.count(v)) return false;
    if (body_->capacity == 0) {
      body_->capacity = HashSetPrime(0);
    } else if (body_->items.size() == static_cast<std::size_t>(body_->capacity)) {
      body_->capacity = HashSetPrime(static_cast<std::int32_t>(body_->items.size() * 2));
    }
    body_->index.emplace(v, body_->items.size());
    body_->items.push_back(v);
    ++body_->version;
    return true;
  }
  bool Contains(const T& v) const { return body_ && body_->index.count(v) != 0; }
  bool Remove(const T& v) {
    if (!body_) return false;
    auto it = body_->index.find(v);
    if (it == body_->index.end()) return false;
    body_->items.erase(body_->items.begin() + static_cast<std::ptrdiff_t>(it->second));
    Reindex();
    ++body_->version;
    return true;
  }
  void Clear() {
    EnsureCreated();
    if (!body_->items.empty()) ++body_->version;
    body_->items.clear();
    body_->index.clear();
  }
  std::size_t size() const { return body_ ? body_->items.size() : 0; }
  int Count() const { return static_cast<int>(size()); }
  const std::vector<T>& Items() const { return body_->items; }
  const std::vector<T>& View() const { return body_ ? body_->items : Empty(); }
  auto begin() const { return View().begin(); }
  auto end() const { return View().end(); }

  Body* GetBody() const { return body_.get(); }
  const std::shared_ptr<Body>& Shared() const { return body_; }
  void SetShared(std::shared_ptr<Body> b) { body_ = std::move(b); }
  void Reindex() {
    body_->index.clear();
    for (std::size_t i = 0; i < body_->items.size(); ++i) body_->index.emplace(body_->items[i], i);
  }

 private:
  static const std::vector<T>& Empty() {
    static const std::vector<T> empty;
    return empty;
  }
  std::shared_ptr<Body> body_;
};

template <class T>
struct QueueBody {
  std::vector<T> items;  // front first
  std::int32_t capacity = 0;
  std::int32_t version = 0;
};

// Queue<T> with reference semantics; only what the records need.
template <class T>
class Queue {
 public:
  using value_type = T;
  Queue() = default;
  Queue(std::nullptr_t) {}
  static Queue New() {
    Queue q;
    q.body_ = std::make_shared<QueueBody<T>>();
    return q;
  }
  bool IsNull() const { return body_ == nullptr; }
  explicit operator bool() const { return body_ != nullptr; }
  void Enqueue(T v) {
    if (!body_) body_ = std::make_shared<QueueBody<T>>();
    if (body_->items.size() == static_cast<std::size_t>(body_->capacity)) {
      std::size_t next = body_->items.size() * 2;
      if (next < body_->items.size() + 4) next = body_->items.size() + 4;
      body_->capacity = static_cast<std::int32_t>(next);
    }
    body_->items.push_back(std::move(v));
    ++body_->version;
  }
  T Dequeue() {
    T v = std::move(body_->items.front());
    body_->items.erase(body_->items.begin());
    ++body_->version;
    return v;
  }
  std::size_t size() const { return body_ ? body_->items.size() : 0; }
  int Count() const { return static_cast<int>(size()); }
  const std::vector<T>& Items() const { return body_->items; }
  QueueBody<T>* Body() const { return body_.get(); }
  const std::shared_ptr<QueueBody<T>>& Shared() const { return body_; }
  void SetShared(std::shared_ptr<QueueBody<T>> b) { body_ = std::move(b); }

 private:
  std::shared_ptr<QueueBody<T>> body_;
};

}  // namespace engine::serial

// Declares a saved class (held by std::shared_ptr<T>; a member of its type names an object)
// under its name in the format. Put it inside the class body, then define
//   template <class V> void Members(V& v) { v("field", field); ...; v.template Base<B>(*this); }
// listing the class's own fields in order and ending with its base class, if any.
#define KIVA_SAVED(Class) KIVA_SAVED_AS(Class, #Class)
#define KIVA_SAVED_AS(Class, Name)                        \
  using NrbfSelf = Class;                                 \
  static constexpr std::string_view kNrbfName = Name;     \
  static constexpr bool kNrbfValue = false

// Declares a saved value record (a struct stored inline, held by value).
#define KIVA_SAVED_VALUE(Class)                           \
  using NrbfSelf = Class;                                 \
  static constexpr std::string_view kNrbfName = #Class;   \
  static constexpr bool kNrbfValue = true

// Declares the saved name of an enumeration; put it at namespace scope in the enum's namespace.
#define KIVA_SAVED_ENUM(Enum) \
  [[maybe_unused]] inline constexpr std::string_view NrbfEnumName(const Enum*) { return #Enum; }
