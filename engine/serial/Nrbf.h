/*
 * Converts C++ object graphs to bytes and back by passing small visitors to each class's Members
 * function, so one member list drives writing, reading, dumping and base-class casts. When
 * writing, WriteMember stores plain values in place and gives shared objects an id and a queue
 * entry, and Write then runs the queue. When reading, Parse fills a Doc of index-linked tables and
 * Binder walks the C++ types over it, caching shared objects by record. Registry supplies the
 * functions for classes met through a base pointer, so register them first. Members must visit its
 * fields in one fixed order.
 */
#pragma once
// MS-NRBF writer and reader for saved records declared with engine/serial/Saved.h.
//
// The writer emits what the original runtime's BinaryFormatter emits for the same classes
// declared with public fields: root first, objects breadth-first in discovery order, one id
// counter for everything, strings once then referenced, value records and enums inline,
// metadata reused by class name, lists with their real member names. The reader parses the
// whole file into records first (every size, count, id and nesting level checked), then binds
// them to C++ objects by member name; shared objects stay shared.
//
// Include this header only in .cpp files that serialize or register classes.
#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/serial/Saved.h"

// Numbers are copied with memcpy in Scalar, Raw, BindElements and BindValue with no byte swapping,
// so a big-endian build would write and accept reversed bytes.
static_assert(std::endian::native == std::endian::little, "the format is little-endian");

namespace engine::serial {

// A failed read or write: the file, the byte offset and what was wrong.
struct Error {
  // For a failure in Write the file stays empty and the offset 0, because there is no input to
  // point at. Read passes on what Parse or the Binder recorded.
  std::string file;
  std::uint64_t offset = 0;
  std::string message;
  std::string What() const;
};

// The library name written for saved classes ("Name, Version=..., Culture=..., PublicKeyToken=...").
const std::string& GameLibrary();
// The writer asks for the name again at each new class header, and MemberMeta holds a view of the
// returned string, so the name has to be set before a write begins and left alone until it ends.
void SetGameLibrary(std::string fullName);

// Qualified places these full names inside generic type names, for instance after "System.Int32, "
// in the name of a list of 32-bit integers, so a change here changes type names in the file.
inline constexpr std::string_view kMscorlib =
    "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";
inline constexpr std::string_view kSystemCore =
    "System.Core, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";
inline constexpr std::string_view kSystem =
    "System, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";

// Declared early because ClassEntry stores function pointers that take these classes by reference
// before they are defined.
class Writer;
class Binder;
class Dumper;
class IdentityCollector;

// ---------------------------------------------------------------------------------------------
// Type classification

namespace detail {

// The primary template answers false; the specialization matches the wrapper and exposes what it
// holds as Class or Elem. The if constexpr chains below use that to pick a branch and to recurse
// into the item type.
template <class T> struct IsSharedT : std::false_type {};
template <class C> struct IsSharedT<std::shared_ptr<C>> : std::true_type { using Class = C; };
template <class T> struct IsListT : std::false_type {};
template <class E> struct IsListT<List<E>> : std::true_type { using Elem = E; };
template <class T> struct IsVectorT : std::false_type {};
template <class E, class A> struct IsVectorT<std::vector<E, A>> : std::true_type { using Elem = E; };
template <class T> struct IsSetT : std::false_type {};
template <class E, class H, class Q> struct IsSetT<HashSet<E, H, Q>> : std::true_type { using Elem = E; };
template <class T> struct IsQueueT : std::false_type {};
template <class E> struct IsQueueT<Queue<E>> : std::true_type { using Elem = E; };

// This includes bool, so code that treats bool differently has to test for it before Prim, as
// WriteMember does.
template <class T>
concept Prim = std::is_arithmetic_v<T>;
template <class T>
concept Str = std::is_same_v<T, String> || std::is_same_v<T, std::string>;
// An enum qualifies when a NrbfEnumName overload taking a pointer to it can be found, which
// argument-dependent lookup does in the enum's own namespace. The pointer only selects the
// overload: callers pass null, so the function must not read through it.
template <class T>
concept Enum = std::is_enum_v<T> && requires(const T* p) { NrbfEnumName(p); };
template <class T>
concept Saved = requires { T::kNrbfName; T::kNrbfValue; };
// The flag splits saved classes in two. A value is written inline under a negative id and is not
// shared, while a class record is reached through a shared_ptr and queued under an id of its own.
template <class T>
concept Value = Saved<T> && T::kNrbfValue;
template <class T>
concept ClassRec = Saved<T> && !T::kNrbfValue;
template <class T>
concept SharedRef = IsSharedT<T>::value;
template <class T>
concept ListLike = IsListT<T>::value || IsVectorT<T>::value;

// Picks the code by size and signedness, not by type name, so long maps to 8 where it has four
// bytes and to 9 where it has eight. The bool test comes first because bool is also an unsigned
// one-byte type and would otherwise yield 2.
template <class T>
constexpr std::uint8_t PrimCode() {
  if constexpr (std::is_same_v<T, bool>) return 1;
  else if constexpr (std::is_floating_point_v<T>) return sizeof(T) == 4 ? 11 : 6;
  else if constexpr (std::is_signed_v<T>)
    return sizeof(T) == 1 ? 10 : sizeof(T) == 2 ? 7 : sizeof(T) == 4 ? 8 : 9;
  else return sizeof(T) == 1 ? 2 : sizeof(T) == 2 ? 14 : sizeof(T) == 4 ? 15 : 16;
}
std::string_view PrimName(std::uint8_t code);  // "System.Int32", ...

// Each instantiation has its own static, so its address identifies T without any name comparison.
// The address is what matters, not the character stored there.
template <class T>
const void* TypeTag() {
  static const char tag = 0;
  return &tag;
}
std::size_t NextTypeIndex();
// Numbers types in the order they are first used, so an index holds for one run of the program
// only and must not reach a file. The writer uses it to find a type's metadata slot.
template <class T>
std::size_t TypeIndex() {
  static const std::size_t index = NextTypeIndex();
  return index;
}
// Lists of std::string and of String are the same type in the format.
template <class E>
using Canon = std::conditional_t<std::is_same_v<E, std::string>, String, E>;

// Full type name of an element or member type, and its library ("" = mscorlib).
template <class T> std::string TypeName();
template <class T> std::string_view TypeLibrary();
// Calls TypeName, which calls back here for item types, so a list of lists nests one bracketed,
// library-qualified name inside another. The recursion ends at a type without items.
template <class T>
std::string Qualified() {
  std::string_view lib = TypeLibrary<T>();
  return TypeName<T>() + ", " + std::string(lib.empty() ? kMscorlib : lib);
}
// A shared_ptr takes the name of its declared class, and a std::vector the same name as a List of
// the same items, so the two can stand in for each other in a file. A type with no branch stops
// the build.
template <class T>
std::string TypeName() {
  if constexpr (Prim<T>) return std::string(PrimName(PrimCode<T>()));
  else if constexpr (Str<T>) return "System.String";
  else if constexpr (std::is_same_v<T, DateTime>) return "System.DateTime";
  else if constexpr (Enum<T>) return std::string(NrbfEnumName(static_cast<const T*>(nullptr)));
  else if constexpr (Saved<T>) return std::string(T::kNrbfName);
  else if constexpr (SharedRef<T>) return std::string(IsSharedT<T>::Class::kNrbfName);
  else if constexpr (IsListT<T>::value)
    return "System.Collections.Generic.List`1[[" + Qualified<typename IsListT<T>::Elem>() + "]]";
  else if constexpr (IsVectorT<T>::value)
    return "System.Collections.Generic.List`1[[" + Qualified<typename IsVectorT<T>::Elem>() + "]]";
  else if constexpr (IsSetT<T>::value)
    return "System.Collections.Generic.HashSet`1[[" + Qualified<typename IsSetT<T>::Elem>() + "]]";
  else if constexpr (IsQueueT<T>::value)
    return "System.Collections.Generic.Queue`1[[" + Qualified<typename IsQueueT<T>::Elem>() + "]]";
  else static_assert(sizeof(T) == 0, "type cannot be saved");
}
template <class T>
std::string_view TypeLibrary() {
  // An empty result stands for mscorlib, and Qualified fills in the full name. Sets and queues
  // belong to other libraries, which is why their headers carry a library id while a list's header
  // passes 0.
  if constexpr (Enum<T> || Saved<T> || SharedRef<T>) return GameLibrary();
  else if constexpr (IsSetT<T>::value) return kSystemCore;
  else if constexpr (IsQueueT<T>::value) return kSystem;
  else return {};
}

// Binary type of a member or array item of type T: 0 primitive, 1 string, 3 system class,
// 4 class, 6 string array, 7 primitive array.
template <class T>
constexpr std::uint8_t BinaryType() {
  // Enums, saved values, shared pointers, sets and queues fall through to 4. Codes 6 and 7 do not
  // come from here: WriteItemsMember sets them when it describes a collection's backing array.
  if constexpr (Prim<T> || std::is_same_v<T, DateTime>) return 0;
  else if constexpr (Str<T>) return 1;
  else if constexpr (ListLike<T>) return 3;
  else return 4;
}

}  // namespace detail

// ---------------------------------------------------------------------------------------------
// Class registry: maps names in files to classes, so a base-typed member keeps each object's
// class. Every class that can sit under a member of a base class type must be registered.

using CastFn = std::shared_ptr<void> (*)(const std::shared_ptr<void>&);

// Type-erased operations of one registered class. The void pointers given to bind, write, dump and
// collect must point to a complete object of exactly this class, because each function casts
// straight back to it. A pointer to a base part could have a different address.
struct ClassEntry {
  std::string_view name;
  const std::type_info* type = nullptr;
  std::shared_ptr<void> (*create)() = nullptr;
  void (*bind)(Binder&, std::uint32_t classIndex, void* obj) = nullptr;
  void (*write)(Writer&, const void* obj, std::int32_t id) = nullptr;
  void (*dump)(Dumper&, const std::string& path, const void* obj) = nullptr;
  void (*collect)(IdentityCollector&, const void* obj) = nullptr;
  // The class itself and each base class, with the cast of a pointer to the object.
  std::vector<std::pair<const std::type_info*, CastFn>> casts;
  // Callers take a null result to mean that this class does not derive from t. The pointer the
  // returned function gives is already adjusted to t, so a static_pointer_cast to that class is
  // enough afterwards.
  CastFn CastTo(const std::type_info& t) const;
};

class Registry {
 public:
  template <class T>
  static void Register();
  // Callers test both lookups for null: the writer and the reader turn it into an error, the
  // dumper prints a marker, and the identity collector does not follow the object's members.
  static const ClassEntry* ByName(std::string_view name);
  static const ClassEntry* ByType(const std::type_info& type);

 private:
  static void Add(ClassEntry entry);
};

// Name of the dynamic class of a saved object held as T.
template <class C>
std::string_view DynamicName(const C& obj) {
  // typeid looks at the object itself only for polymorphic classes; for others the declared name
  // stands. An unregistered derived class yields a question mark here, and WriteRef reports the
  // failure when it comes to write the same member.
  if constexpr (std::is_polymorphic_v<C>) {
    if (typeid(obj) != typeid(C)) {
      const ClassEntry* e = Registry::ByType(typeid(obj));
      return e ? e->name : std::string_view("?");
    }
  }
  return C::kNrbfName;
}

// dynamic_cast to void gives the start of the complete object, so an object held through two
// different base pointers has one address and gets one id. It is also the address that
// ClassEntry's functions expect.
template <class C>
const void* MostDerived(const C* p) {
  if constexpr (std::is_polymorphic_v<C>) return dynamic_cast<const void*>(p);
  else return p;
}

// ---------------------------------------------------------------------------------------------
// Writer

class Writer {
 public:
  using WriteFn = void (*)(Writer&, const void* obj, std::int32_t id);
  Writer();

  bool failed = false;
  std::string error;

  // Bytes go in at a cursor; the buffer grows by doubling, so a field costs a bounds check
  // and one little-endian store.
  [[gnu::always_inline]] void U8(std::uint8_t v) { *Room(1) = v; }
  [[gnu::always_inline]] void I32(std::int32_t v) { std::memcpy(Room(4), &v, 4); }
  template <class T>
  [[gnu::always_inline]] void Scalar(T v) {
    static_assert(std::is_trivially_copyable_v<T>);
    std::memcpy(Room(sizeof(T)), &v, sizeof(T));
  }
  // The size test keeps memcpy away from a null source, which WriteEmptyArray passes along with a
  // count of zero.
  void Raw(const void* p, std::size_t n) {
    if (n) std::memcpy(Room(n), p, n);
  }
  void LPS(std::string_view s);

  std::size_t Size() const { return pos_; }
  // Drops every byte written after `size`.
  void Truncate(std::size_t size) { pos_ = std::min(pos_, size); }
  // The bytes written; the writer is empty afterwards.
  std::vector<std::uint8_t> Take();

  // Ids as the original writer gives them: one counter for everything; a repeated object
  // still advances it unless it is the very last object asked for.
  // `kind` tells apart objects that start at the same address (a record and its first member).
  std::int32_t ObjectId(const void* key, const void* kind, bool& isNew);
  std::int32_t StringId(std::string_view s, bool& isNew);
  std::int32_t AssignId(std::int32_t* slot, bool inserted, bool& isNew);
  // Value records draw on the same counter but take the negated number: with the counter at 7 the
  // record gets -7 and the counter moves to 8.
  std::int32_t ValueId() { return -(current_++); }
  // Library id for a full library name; writes its record the first time. 0 for mscorlib.
  std::int32_t Library(std::string_view name);

  struct MetaSlot {
    // Stays 0 until the type's first full record is written; ids start at 1 or run negative, so 0
    // is free to mean none. Later records name this id instead of repeating the member list.
    std::int32_t id = 0;
    int variant = 0;
  };
  // Metadata of the first record of each type, by a small per-type number.
  MetaSlot& Meta(std::size_t typeIndex) {
    // Resizing may move the slots, so a returned reference must not be used after another call of
    // Meta.
    if (typeIndex >= metas_.size()) metas_.resize(typeIndex + 16);
    return metas_[typeIndex];
  }

  // The queue holds raw pointers, so the graph must stay alive and unchanged until Run has
  // finished. A std::vector member is known by its own address and must not move either.
  void Enqueue(std::int32_t id, const void* obj, WriteFn fn) { queue_.push_back({id, obj, fn}); }
  bool Run();

  // Runs of nulls inside arrays are written as one record.
  void Null() { ++pendingNulls_; }
  // WriteArray calls this before each item that is not null and once after the last slot. A count
  // left pending would put the nulls in the wrong place or carry them into the next array.
  void FlushNulls();

  // Only the first message is kept. Nothing is thrown: the writing functions carry on after a
  // failure, and Write hands out no bytes when Run returns false.
  void Fail(std::string message) {
    if (!failed) error = std::move(message);
    failed = true;
  }

 private:
  struct Pending {
    std::int32_t id;
    const void* obj;
    WriteFn fn;
  };
  // Reserves n bytes and returns where to put them. The pointer lasts only until the next Room
  // call, which may reallocate the buffer. The subtraction relies on pos_ never passing the
  // buffer's size.
  [[gnu::always_inline]] std::uint8_t* Room(std::size_t n) {
    if (buf_.size() - pos_ < n) Grow(n);
    std::uint8_t* p = buf_.data() + pos_;
    pos_ += n;
    return p;
  }
  void Grow(std::size_t n);

  std::vector<std::uint8_t> buf_;  // its size is the capacity; bytes up to pos_ are written
  std::size_t pos_ = 0;
  std::int32_t current_ = 1;
  std::int32_t previous_ = 0;
  std::int32_t pendingNulls_ = 0;
  // Open-addressing tables: objects by (address, kind), strings by text.
  struct ObjectSlot {
    // The kind is part of the key because a list and its backing array are both known by the
    // address of the list's body and need separate ids.
    const void* key = nullptr;
    const void* kind = nullptr;
    std::int32_t id = 0;
  };
  struct StringSlot {
    const char* data = nullptr;
    std::size_t size = 0;
    std::size_t hash = 0;
    std::int32_t id = 0;
  };
  std::int32_t* FindObject(const void* key, const void* kind, bool& inserted);
  std::int32_t* FindString(std::string_view s, bool& inserted);
  std::vector<ObjectSlot> objects_;
  std::size_t objectCount_ = 0;
  std::vector<StringSlot> strings_;
  std::size_t stringCount_ = 0;
  std::unordered_map<std::string, std::int32_t> libraries_;
  std::vector<MetaSlot> metas_;
  std::vector<Pending> queue_;
  std::size_t head_ = 0;
};

namespace detail {

// One member as a class header describes it. prim is filled for btype 0 and 7, cls for 3 and 4,
// and libId for 4 only. lib is just a step towards libId, which the caller resolves before the
// header is written.
struct MemberMeta {
  std::string_view name;
  std::uint8_t btype = 0;
  std::uint8_t prim = 0;
  std::string cls;
  std::string_view lib;
  std::int32_t libId = 0;
};

void WriteClassHeader(Writer& w, bool system, std::int32_t id, std::string_view name,
                      const std::vector<MemberMeta>& members, std::int32_t libId);

template <class T> void WriteMember(Writer& w, const T& v);
template <class T> void WriteObjectRecord(Writer& w, const T& obj, std::int32_t id);

// Describes a member for the class record: binary type and additional info; a class member
// names the class of the value it holds (the declared class when null).
template <class F>
void Describe(MemberMeta& m, const F& f) {
  m.btype = BinaryType<F>();
  if constexpr (Prim<F>) m.prim = PrimCode<F>();
  else if constexpr (std::is_same_v<F, DateTime>) m.prim = 13;
  else if constexpr (Str<F>) {
  } else if constexpr (SharedRef<F>) {
    // The class named is the one held when the first record is written. Later records reuse that
    // header even if they hold another derived class; on reading, Materialize goes by the name in
    // the referenced record, not by this one.
    m.cls = f ? std::string(DynamicName(*f)) : TypeName<F>();
    m.lib = GameLibrary();
  } else {
    m.cls = TypeName<F>();
    m.lib = TypeLibrary<F>();
  }
}

struct MetaVisitor {
  std::vector<MemberMeta> members;
  template <class F>
  void operator()(std::string_view name, F& f) {
    MemberMeta m;
    m.name = name;
    Describe(m, f);
    members.push_back(std::move(m));
  }
  template <class B, class D>
  void Base(D& self) {
    // Inherited members are added at the point where the class calls Base, so the header lists
    // them in the order in which WriteVisitor later writes their values.
    static_cast<B&>(self).Members(*this);
  }
};

// The name is ignored because values are matched to the header by position alone. One value too
// many or too few would shift the meaning of the bytes that follow.
struct WriteVisitor {
  Writer& w;
  template <class F>
  void operator()(std::string_view, F& f) {
    WriteMember(w, f);
  }
  template <class B, class D>
  void Base(D& self) {
    static_cast<B&>(self).Members(*this);
  }
};

template <class T>
void WriteObjectRecord(Writer& w, const T& obj, std::int32_t id) {
  // Members is not const, since the reader fills objects through it too. The two visitors used
  // here only look at the object.
  T& o = const_cast<T&>(obj);
  Writer::MetaSlot& slot = w.Meta(TypeIndex<T>());
  if (slot.id != 0) {
    // The short form: record type 1, this object's id, and the id of the record that carries the
    // member list. That is nine bytes in place of a full header.
    w.U8(1);
    w.I32(id);
    w.I32(slot.id);
  } else {
    // Library may write a record of its own into the stream, so the library ids are gathered
    // before the first byte of the header. A later call would land in the middle of it.
    std::int32_t lib = w.Library(GameLibrary());
    MetaVisitor mv;
    o.Members(mv);
    for (MemberMeta& m : mv.members)
      if (m.btype == 4) m.libId = w.Library(m.lib);
    WriteClassHeader(w, false, id, T::kNrbfName, mv.members, lib);
    // This has to come before the members: writing them can call Meta for nested types, which may
    // move the slot this reference points to.
    slot.id = id;
  }
  WriteVisitor v{w};
  o.Members(v);
}

// Fits WriteObjectRecord to the queue's signature. p must point to a T exactly, which WriteRef
// ensures by pairing the complete object's address with the function of its dynamic class.
template <class T>
void WriteClassTop(Writer& w, const void* p, std::int32_t id) {
  WriteObjectRecord<T>(w, *static_cast<const T*>(p), id);
}

template <class E>
void WriteEnum(Writer& w, E v) {
  using U = std::underlying_type_t<E>;
  // An enum is boxed as a small class with one member, value__, of its underlying type. Its first
  // value carries the header; a later one with a 32-bit base takes 13 bytes: the type byte, two
  // ids and the value.
  std::int32_t id = w.ValueId();
  Writer::MetaSlot& slot = w.Meta(TypeIndex<E>());
  if (slot.id != 0) {
    w.U8(1);
    w.I32(id);
    w.I32(slot.id);
  } else {
    std::int32_t lib = w.Library(GameLibrary());
    w.U8(5);
    w.I32(id);
    w.LPS(NrbfEnumName(static_cast<const E*>(nullptr)));
    w.I32(1);
    w.LPS("value__");
    w.U8(0);
    w.U8(PrimCode<U>());
    w.I32(lib);
    slot.id = id;
  }
  w.Scalar(static_cast<U>(v));
}

// A new string is written in full where it first occurs, as record type 6, and does not wait in
// the queue as objects do. A repeat becomes a type 9 reference to the id given then.
inline void WriteString(Writer& w, std::string_view s) {
  bool isNew = false;
  std::int32_t id = w.StringId(s, isNew);
  if (isNew) {
    w.U8(6);
    w.I32(id);
    w.LPS(s);
  } else {
    w.U8(9);
    w.I32(id);
  }
}

template <class C>
void WriteRef(Writer& w, const std::shared_ptr<C>& p) {
  if (!p) {
    w.U8(10);
    return;
  }
  Writer::WriteFn fn = &WriteClassTop<C>;
  if constexpr (std::is_polymorphic_v<C>) {
    // An object of a derived class has to be written by that class's own function, or the members
    // it adds would be lost. Without a registry entry the write fails, and a null takes the
    // member's place.
    if (typeid(*p) != typeid(C)) {
      const ClassEntry* e = Registry::ByType(typeid(*p));
      if (!e) {
        w.Fail(std::string("class not registered: ") + typeid(*p).name() + " under " +
               std::string(C::kNrbfName));
        w.U8(10);
        return;
      }
      fn = e->write;
    }
  }
  // The object is queued only the first time it is met, while the reference is written every time.
  // This is what lets a cycle end.
  const void* key = MostDerived(p.get());
  bool isNew = false;
  std::int32_t id = w.ObjectId(key, nullptr, isNew);
  if (isNew) w.Enqueue(id, key, fn);
  w.U8(9);
  w.I32(id);
}

// Array of items (a list's backing array, a set's elements) of `length` slots of which the
// first `count` hold items and the rest are default values.
template <class E>
void WriteArray(Writer& w, std::int32_t id, const E* items, std::size_t count, std::size_t length) {
  auto len = static_cast<std::int32_t>(length);
  if constexpr (Prim<E> || std::is_same_v<E, DateTime>) {
    // Record type 15: id, length and one item code, then the items without any tags. Three 32-bit
    // integers in a list of capacity 4 give 12 bytes of items followed by 4 zero bytes.
    w.U8(15);
    w.I32(id);
    w.I32(len);
    if constexpr (std::is_same_v<E, DateTime>) w.U8(13);
    else w.U8(PrimCode<E>());
    if constexpr (std::is_same_v<E, bool>) {
      for (std::size_t i = 0; i < count; ++i) w.U8(items[i] ? 1 : 0);
    } else {
      static_assert(sizeof(E) == 1 || sizeof(E) == 2 || sizeof(E) == 4 || sizeof(E) == 8);
      w.Raw(items, count * sizeof(E));  // the items as they lie in memory: already little-endian
    }
    for (std::size_t i = count; i < length; ++i) {
      if constexpr (std::is_same_v<E, bool>) w.U8(0);
      else w.Scalar(E{});
    }
  } else if constexpr (Str<E>) {
    w.U8(17);
    w.I32(id);
    w.I32(len);
    for (std::size_t i = 0; i < length; ++i) {
      // Slots past count are null, and so is a String in its null state. A std::string has no such
      // state, so an empty one is written as an empty string.
      bool isNull = i >= count;
      if constexpr (std::is_same_v<E, String>) isNull = isNull || items[i].IsNull();
      if (isNull) {
        w.Null();
        continue;
      }
      w.FlushNulls();
      WriteString(w, items[i]);
    }
    w.FlushNulls();
  } else {
    std::int32_t lib = w.Library(TypeLibrary<E>());
    // Record type 7: array kind 0 for a single dimension, rank 1 and the length, then item type 4
    // with its class name and library.
    w.U8(7);
    w.I32(id);
    w.U8(0);
    w.I32(1);
    w.I32(len);
    w.U8(4);
    w.LPS(TypeName<E>());
    w.I32(lib);
    for (std::size_t i = 0; i < length; ++i) {
      // For shared pointers, the items a, null, null, b with a capacity of 6 come out as a, a run
      // of two nulls, b and another run of two. Value records and enums cannot be null, so their
      // spare slots hold full default records, each using up an id.
      if constexpr (SharedRef<E>) {
        if (i >= count || !items[i]) {
          w.Null();
          continue;
        }
        w.FlushNulls();
      }
      if (i < count) WriteMember(w, items[i]);
      else WriteMember(w, E{});
    }
    w.FlushNulls();
  }
}

template <class E>
void WriteEmptyArray(Writer& w, const void*, std::int32_t id) {
  WriteArray<E>(w, id, nullptr, 0, 0);
}
template <class E>
void WriteListArray(Writer& w, const void* p, std::int32_t id) {
  const auto* b = static_cast<const ListBody<E>*>(p);
  // Unused slots are part of the array: 3 items with capacity 4 make an array of length 4, which
  // BindList turns back into the capacity. The maximum covers a body whose capacity is below its
  // item count.
  std::size_t len = std::max<std::size_t>(b->items.size(), static_cast<std::size_t>(b->capacity));
  WriteArray<E>(w, id, b->items.data(), b->items.size(), len);
}
template <class E>
void WriteVectorArray(Writer& w, const void* p, std::int32_t id) {
  const auto* v = static_cast<const std::vector<E>*>(p);
  WriteArray<E>(w, id, v->data(), v->size(), v->size());
}

template <class E>
void WriteItemsMember(MemberMeta& m) {
  // Describes the backing array, not an item: 7 with the item's code for numbers and dates, 6 for
  // strings, otherwise 4 with the item's class name and a pair of square brackets. The caller
  // still has to resolve lib into libId.
  if constexpr (Prim<E> || std::is_same_v<E, DateTime>) {
    m.btype = 7;
    m.prim = std::is_same_v<E, DateTime> ? 13 : PrimCode<E>();
  } else if constexpr (Str<E>) {
    m.btype = 6;
  } else {
    m.btype = 4;
    m.cls = TypeName<E>() + "[]";
    m.lib = TypeLibrary<E>();
  }
}

// List`1 record: _items, _size, _version. Empty lists share one empty array per element type.
template <class E>
void WriteListRecord(Writer& w, std::int32_t id, const void* itemsKey, bool emptyShared,
                     Writer::WriteFn arrayFn, const void* arrayObj, std::int32_t size,
                     std::int32_t version) {
  // Canon makes a List of std::string and a List of String use one metadata slot, as their headers
  // are the same.
  Writer::MetaSlot& slot = w.Meta(TypeIndex<List<Canon<E>>>());
  if (slot.id != 0) {
    w.U8(1);
    w.I32(id);
    w.I32(slot.id);
  } else {
    std::vector<MemberMeta> ms(3);
    ms[0].name = "_items";
    WriteItemsMember<E>(ms[0]);
    // btype keeps its default of 0, a primitive, and 8 is the code of a 32-bit integer.
    ms[1].name = "_size";
    ms[1].prim = 8;
    ms[2].name = "_version";
    ms[2].prim = 8;
    if (ms[0].btype == 4) ms[0].libId = w.Library(ms[0].lib);
    WriteClassHeader(w, true, id, TypeName<List<Canon<E>>>(), ms, 0);
    slot.id = id;
  }
  // For an empty list the key is an address that belongs to the item type, not to the list, so the
  // first one queues a zero-length array and later ones refer to it. In other cases the array is
  // known by the address of the body or vector.
  const void* key = emptyShared ? TypeTag<ListBody<Canon<E>>>() : itemsKey;
  bool isNew = false;
  std::int32_t aid = w.ObjectId(key, TypeTag<ListBody<Canon<E>>>(), isNew);
  if (isNew) w.Enqueue(aid, arrayObj, emptyShared ? &WriteEmptyArray<E> : arrayFn);
  w.U8(9);
  w.I32(aid);
  w.I32(size);
  w.I32(version);
}

template <class E>
void WriteListTop(Writer& w, const void* p, std::int32_t id) {
  const auto* b = static_cast<const ListBody<E>*>(p);
  // A list without items that still has capacity does not count as empty: its array of default
  // slots must be written for the capacity to survive a round trip.
  bool empty = b->capacity == 0 && b->items.empty();
  WriteListRecord<E>(w, id, b, empty, &WriteListArray<E>, b,
                     static_cast<std::int32_t>(b->items.size()), b->version);
}
template <class E>
void WriteVectorTop(Writer& w, const void* p, std::int32_t id) {
  // A vector keeps no change counter, so its version is written as 0, and BindVector drops the
  // number when reading.
  const auto* v = static_cast<const std::vector<E>*>(p);
  WriteListRecord<E>(w, id, v, v->empty(), &WriteVectorArray<E>, v,
                     static_cast<std::int32_t>(v->size()), 0);
}

// Exists only as a type for TypeTag, so that a set's element array gets an id apart from that of
// the set, whose body address it shares.
struct SetElementsKind {};

template <class E>
void WriteComparerTop(Writer& w, const void*, std::int32_t id) {
  // A local struct in a function template is a different type in each instantiation, so the
  // comparers of different item types get separate metadata slots.
  struct Tag {};
  Writer::MetaSlot& slot = w.Meta(TypeIndex<Tag>());
  if (slot.id != 0) {
    w.U8(1);
    w.I32(id);
    w.I32(slot.id);
    return;
  }
  WriteClassHeader(w, true, id,
                   "System.Collections.Generic.ObjectEqualityComparer`1[[" + Qualified<E>() + "]]",
                   {}, 0);
  slot.id = id;
}

template <class E, class H, class Q>
void WriteSetElements(Writer& w, const void* p, std::int32_t id) {
  const auto* b = static_cast<const HashSetBody<E, H, Q>*>(p);
  WriteArray<E>(w, id, b->items.data(), b->items.size(), b->items.size());
}

// HashSet`1 writes itself as Version, Comparer, Capacity and, when it has buckets, Elements.
template <class E, class H, class Q>
void WriteSetTop(Writer& w, const void* p, std::int32_t id) {
  const auto* b = static_cast<const HashSetBody<E, H, Q>*>(p);
  std::int32_t capacity = b->capacity;
  // BindSet ignores the elements when the capacity is 0. A set with items but no recorded capacity
  // therefore gets one from HashSetPrime, or its items would be lost on reading.
  if (capacity == 0 && !b->items.empty()) capacity = HashSetPrime(static_cast<std::int32_t>(b->items.size()));
  bool hasElements = capacity != 0;
  int variant = hasElements ? 1 : 2;
  Writer::MetaSlot& slot = w.Meta(TypeIndex<HashSet<Canon<E>>>());
  // Sets come in two shapes, four members with elements and three without, and a header fits only
  // its own shape. The slot remembers the first shape written: if that one had elements, each
  // later set without capacity writes its full header again.
  if (slot.id != 0 && slot.variant == variant) {
    w.U8(1);
    w.I32(id);
    w.I32(slot.id);
  } else {
    std::int32_t lib = w.Library(kSystemCore);
    std::vector<MemberMeta> ms(hasElements ? 4 : 3);
    ms[0].name = "Version";
    ms[0].prim = 8;
    ms[1].name = "Comparer";
    ms[1].btype = 3;
    ms[1].cls = "System.Collections.Generic.ObjectEqualityComparer`1[[" + Qualified<E>() + "]]";
    ms[2].name = "Capacity";
    ms[2].prim = 8;
    if (hasElements) {
      ms[3].name = "Elements";
      WriteItemsMember<E>(ms[3]);
      if (ms[3].btype == 4) ms[3].libId = w.Library(ms[3].lib);
    }
    WriteClassHeader(w, false, id, TypeName<HashSet<Canon<E>>>(), ms, lib);
    if (slot.id == 0) {
      slot.id = id;
      slot.variant = variant;
    }
  }
  w.I32(b->version);
  bool isNew = false;
  // One comparer record serves the sets with the same item, hash and equality types. It has no
  // members, so its key is a type address and the queued object pointer is null.
  std::int32_t cid = w.ObjectId(TypeTag<HashSetBody<Canon<E>, H, Q>>(), nullptr, isNew);
  if (isNew) w.Enqueue(cid, nullptr, &WriteComparerTop<E>);
  w.U8(9);
  w.I32(cid);
  w.I32(capacity);
  if (hasElements) {
    std::int32_t eid = w.ObjectId(b, TypeTag<SetElementsKind>(), isNew);
    if (isNew) w.Enqueue(eid, b, &WriteSetElements<E, H, Q>);
    w.U8(9);
    w.I32(eid);
  }
}

template <class E>
void WriteQueueArray(Writer& w, const void* p, std::int32_t id) {
  const auto* b = static_cast<const QueueBody<E>*>(p);
  std::size_t len = std::max<std::size_t>(b->items.size(), static_cast<std::size_t>(b->capacity));
  WriteArray<E>(w, id, b->items.data(), b->items.size(), len);
}

// Queue`1: _array, _head, _tail, _size, _version (items kept from the start of the array).
template <class E>
void WriteQueueTop(Writer& w, const void* p, std::int32_t id) {
  const auto* b = static_cast<const QueueBody<E>*>(p);
  Writer::MetaSlot& slot = w.Meta(TypeIndex<Queue<Canon<E>>>());
  if (slot.id != 0) {
    w.U8(1);
    w.I32(id);
    w.I32(slot.id);
  } else {
    std::int32_t lib = w.Library(kSystem);
    std::vector<MemberMeta> ms(5);
    ms[0].name = "_array";
    WriteItemsMember<E>(ms[0]);
    if (ms[0].btype == 4) ms[0].libId = w.Library(ms[0].lib);
    const char* names[] = {"_head", "_tail", "_size", "_version"};
    for (int i = 0; i < 4; ++i) {
      ms[i + 1].name = names[i];
      ms[i + 1].prim = 8;
    }
    WriteClassHeader(w, false, id, TypeName<Queue<Canon<E>>>(), ms, lib);
    slot.id = id;
  }
  std::size_t len = std::max<std::size_t>(b->items.size(), static_cast<std::size_t>(b->capacity));
  bool isNew = false;
  std::int32_t aid = w.ObjectId(b, TypeTag<QueueBody<Canon<E>>>(), isNew);
  if (isNew) w.Enqueue(aid, b, &WriteQueueArray<E>);
  w.U8(9);
  w.I32(aid);
  // The items lie from slot 0 onwards, so the head is 0 even if the queue was read from an array
  // that wrapped round.
  w.I32(0);
  // The tail is the slot after the last item, wrapping at the end: 3 items in 4 slots give 3, and
  // 4 in 4 give 0. The test avoids a division by zero when there are no slots.
  w.I32(len == 0 ? 0 : static_cast<std::int32_t>(b->items.size() % len));
  w.I32(static_cast<std::int32_t>(b->items.size()));
  w.I32(b->version);
}

template <class T>
void WriteMember(Writer& w, const T& v) {
  if constexpr (std::is_same_v<T, bool>) {
    w.U8(v ? 1 : 0);
  } else if constexpr (Prim<T>) {
    w.Scalar(v);
  } else if constexpr (std::is_same_v<T, DateTime>) {
    w.Scalar(v.raw);
  } else if constexpr (std::is_same_v<T, String>) {
    if (v.IsNull()) w.U8(10);
    else WriteString(w, v);
  } else if constexpr (std::is_same_v<T, std::string>) {
    WriteString(w, v);
  } else if constexpr (Enum<T>) {
    WriteEnum(w, v);
  } else if constexpr (Value<T>) {
    // A class derived from a saved one inherits its constants and passes the concept. Comparing
    // NrbfSelf catches a class without its own macro, which would otherwise be written under its
    // base's name.
    static_assert(std::is_same_v<typename T::NrbfSelf, T>, "KIVA_SAVED_VALUE missing");
    WriteObjectRecord<T>(w, v, w.ValueId());
  } else if constexpr (SharedRef<T>) {
    static_assert(ClassRec<typename IsSharedT<T>::Class>, "a shared_ptr member must hold a KIVA_SAVED class");
    WriteRef(w, v);
  } else if constexpr (IsListT<T>::value || IsSetT<T>::value || IsQueueT<T>::value) {
    if (v.IsNull()) {
      w.U8(10);
      return;
    }
    // The shared body is the identity, so two handles on one body become one record with two
    // references. The handle's type goes in as the kind.
    const void* key = v.Shared().get();
    Writer::WriteFn fn;
    if constexpr (IsListT<T>::value) fn = &WriteListTop<typename IsListT<T>::Elem>;
    else if constexpr (IsQueueT<T>::value) fn = &WriteQueueTop<typename IsQueueT<T>::Elem>;
    else fn = &WriteSetTop<typename T::value_type, typename T::hasher, typename T::key_equal>;
    bool isNew = false;
    std::int32_t id = w.ObjectId(key, TypeTag<T>(), isNew);
    if (isNew) w.Enqueue(id, key, fn);
    w.U8(9);
    w.I32(id);
  } else if constexpr (IsVectorT<T>::value) {
    bool isNew = false;
    // A vector has no shared body behind it, so the address of the member itself is the identity.
    std::int32_t id = w.ObjectId(&v, TypeTag<T>(), isNew);
    if (isNew) w.Enqueue(id, &v, &WriteVectorTop<typename IsVectorT<T>::Elem>);
    w.U8(9);
    w.I32(id);
  } else {
    static_assert(sizeof(T) == 0, "member type cannot be saved");
  }
}

template <class Root>
void WriteRoot(Writer& w, const Root& root) {
  if constexpr (SharedRef<Root>) {
    WriteRef(w, root);
  } else {
    WriteMember(w, root);
  }
}

}  // namespace detail

// Writes a whole graph (root: a std::shared_ptr to a saved class, or a List). False with the
// reason in `error` when a class in the graph is not registered or the root is null.
template <class Root>
bool Write(const Root& root, std::vector<std::uint8_t>& out, Error* error = nullptr) {
  Writer w;
  bool isNull;
  // A root that is not a shared_ptr must offer IsNull, so a plain std::vector as the root does not
  // compile.
  if constexpr (detail::SharedRef<Root>) isNull = root == nullptr;
  else isNull = root.IsNull();
  if (isNull) {
    if (error) *error = Error{"", 0, "the root is null"};
    return false;
  }
  // The root's member reference is not part of the file: drop the bytes it wrote.
  std::size_t mark = w.Size();
  // Called for its side effect: it gives the root its id and queues it. The reference it leaves, a
  // type byte and a four-byte id, is cut off before Run writes the records.
  detail::WriteRoot(w, root);
  w.Truncate(mark);
  bool ok = w.Run();
  if (!ok) {
    if (error) *error = Error{"", 0, w.error};
    return false;
  }
  out = w.Take();
  return true;
}

// ---------------------------------------------------------------------------------------------
// Reader: the parsed file

namespace detail {

enum class VK : std::uint8_t { Null, NullRun, Prim, Ref, Str, Obj, Arr, Other };

struct Val {
  VK kind = VK::Null;
  std::uint8_t prim = 0;
  std::uint32_t a = 0;  // null-run length, string/record index, or id
  // The raw bytes of a primitive, lowest first. BindValue copies the first sizeof(F) of them, so a
  // 32-bit number sits in the low half.
  std::uint64_t bits = 0;
};

struct MemberInfo {
  std::string_view name;
  std::uint8_t btype = 0;
  std::uint8_t prim = 0;
  std::string_view cls;
  std::int32_t lib = 0;
};

// One class description, shared by the records that refer to it, as the short record form does by
// id.
struct Meta {
  std::string_view name;
  std::uint32_t first = 0;  // into Doc::members
  std::uint32_t count = 0;
  std::int32_t lib = 0;
  bool system = false;
  std::uint32_t offset = 0;
  // Binding map per C++ class: member of the class (in visit order) -> member of the record.
  mutable std::vector<std::pair<const void*, std::vector<std::int16_t>>> maps;
};

struct ClassRecord {
  std::uint32_t meta = 0;
  std::int32_t id = 0;
  // Index in Doc::values of the first member value. The others follow it directly, in the order of
  // the record's own member list, which may differ from that of the C++ class.
  std::uint32_t values = 0;
  std::uint32_t offset = 0;
};

struct ArrayRecord {
  std::int32_t id = 0;
  std::uint8_t btype = 0;
  std::uint8_t prim = 0;
  bool simple = true;  // single dimension, lower bound 0
  std::string_view cls;
  // Counts slots, not stored values: one reference followed by seven nulls has a length of 8 and
  // an nvalues of 2. Test raw before using values, which is a file offset in one case and an index
  // in the other.
  std::uint32_t length = 0;
  std::uint32_t values = 0;  // item slots (null runs compressed), or raw data offset
  std::uint32_t nvalues = 0;
  bool raw = false;  // primitive items stored back to back at `values` in the file
  std::uint32_t offset = 0;
};

// What an id stands for. Kind 0 means the id is not defined, and IdMap relies on that to recognise
// free table slots.
struct Target {
  std::uint8_t kind = 0;  // 1 class record, 2 array, 3 string
  std::uint32_t index = 0;
};

// Ids of a file: dense tables for the ids a writer gives (each id costs bytes of the file, so
// they stay below its size), a hash map for anything else.
class IdMap {
 public:
  // Caps the dense tables near the file's size, so a tiny file that claims id 2000000000 lands in
  // the hash map and does not force a table of that many entries. Call it before the first Insert:
  // until then the limit is 0 and ids go to the map.
  void Reserve(std::size_t bytes) {
    limit_ = bytes + 64;
    pos_.reserve(bytes / 16);  // an id's record takes well over sixteen bytes on average
  }
  const Target* Find(std::int32_t id) const {
    // A free slot inside the table means not found; an id beyond the table falls through to the
    // map.
    if (id > 0 && static_cast<std::size_t>(id) < pos_.size()) return pos_[id].kind ? &pos_[id] : nullptr;
    // The id is widened to 64 bits before it is negated because the lowest 32-bit integer has no
    // positive counterpart in 32 bits.
    if (id < 0 && static_cast<std::size_t>(-static_cast<std::int64_t>(id)) < neg_.size()) {
      const Target& t = neg_[static_cast<std::size_t>(-static_cast<std::int64_t>(id))];
      return t.kind ? &t : nullptr;
    }
    auto it = other_.find(id);
    return it == other_.end() ? nullptr : &it->second;
  }
  // False when the id is taken.
  bool Insert(std::int32_t id, Target t) {
    std::int64_t mag = id < 0 ? -static_cast<std::int64_t>(id) : id;
    if (static_cast<std::size_t>(mag) < limit_) {
      std::vector<Target>& v = id > 0 ? pos_ : neg_;
      auto m = static_cast<std::size_t>(mag);
      // Grows to double the size or just far enough for the id, whichever is more: with 100 slots,
      // id 100 gives 200 and id 500 gives 501. Ids that arrive in order thus cause few
      // reallocations.
      if (m >= v.size()) v.resize(std::max(m + 1, v.size() * 2));
      if (v[m].kind) return false;
      v[m] = t;
      return true;
    }
    return other_.emplace(id, t).second;
  }

 private:
  std::size_t limit_ = 0;
  std::vector<Target> pos_, neg_;
  std::unordered_map<std::int32_t, Target> other_;
};

struct Doc {
  // Items of raw arrays are read from here during binding, so the buffer has to outlive the Doc
  // and the Binder.
  std::span<const std::uint8_t> bytes;
  std::string file;
  std::vector<MemberInfo> members;
  std::vector<Meta> metas;
  std::vector<ClassRecord> classes;
  std::vector<ArrayRecord> arrays;
  std::vector<std::string_view> strings;
  std::vector<Val> values;
  IdMap ids;
  Target root;
};

// Parses a whole file; false with the error (file, offset, reason) on anything malformed.
bool Parse(std::span<const std::uint8_t> bytes, std::string_view file, Doc& doc, Error& error);

// Name of a member as a class declares it, with the class that declares it (for the
// "Base+name" form other writers use for inherited fields).
struct NameEntry {
  std::string_view name;
  std::string_view owner;
};

struct NameVisitor {
  std::vector<NameEntry> names;
  std::string_view owner;
  template <class F>
  void operator()(std::string_view name, F&) {
    names.push_back({name, owner});
  }
  template <class B, class D>
  void Base(D& self) {
    // The owner is switched for the base's members and put back afterwards, because a class may
    // list members of its own after it calls Base.
    std::string_view saved = owner;
    owner = B::kNrbfName;
    static_cast<B&>(self).Members(*this);
    owner = saved;
  }
};

template <class T>
const std::vector<NameEntry>& NamesOf() {
  // Built once per class from a default-constructed object, so the member list must not depend on
  // an object's contents. ReadVisitor counts its members in this order.
  static const std::vector<NameEntry> names = [] {
    T tmp{};
    NameVisitor v;
    v.owner = T::kNrbfName;
    tmp.Members(v);
    return v.names;
  }();
  return names;
}

template <class T> struct ReadVisitor;

}  // namespace detail

// Binds parsed records to C++ objects. Every check that depends on the classes (member types,
// classes of referenced objects, list sizes) happens here.
class Binder {
 public:
  // Keeps a reference to d, so the Doc must outlive the Binder.
  explicit Binder(const detail::Doc& d);

  bool failed = false;
  Error error;

  // Functions returning bool pass its result on as their own failure, so it has to return false.
  bool Fail(std::uint32_t offset, std::string message);

  template <class T>
  void BindObject(std::uint32_t classIndex, T& obj);
  template <class F>
  void BindValue(const detail::Val& v, F& f, std::string_view member, std::uint32_t offset);
  template <class C>
  void Materialize(std::uint32_t classIndex, std::shared_ptr<C>& out);
  template <class Root>
  bool BindRoot(Root& out);

  const detail::Doc& doc() const { return d_; }

 private:
  // What was built for one class record. obj points to the start of an object of exactly this
  // type, and entry is set only if the registry created it.
  struct Slot {
    std::shared_ptr<void> obj;
    const std::type_info* type = nullptr;
    const ClassEntry* entry = nullptr;
  };
  template <class T> friend struct detail::ReadVisitor;

  // Non-template helpers (Nrbf.cpp).
  bool ClassOf(const detail::Val& v, std::uint32_t& classIndex, std::string_view member,
               std::uint32_t offset);
  bool ArrayOf(const detail::Val& v, std::uint32_t& arrayIndex, std::string_view member,
               std::uint32_t offset);
  bool StringOf(const detail::Val& v, std::string_view& s, bool& isNull, std::string_view member,
                std::uint32_t offset);
  bool EnumOf(const detail::Val& v, std::int64_t& out, std::string_view member, std::uint32_t offset);
  const std::vector<std::int16_t>& MapFor(const detail::Meta& meta, const void* key,
                                          const std::vector<detail::NameEntry>& names);
  // A member of a class record by name (the system collections), or null.
  const detail::Val* Member(std::uint32_t classIndex, std::string_view name,
                            const detail::MemberInfo** info = nullptr) const;
  bool IntMember(std::uint32_t classIndex, std::string_view name, std::int32_t& out, bool required);
  // Callers charge an estimate of the bytes before they allocate, and give up when this returns
  // false.
  bool Charge(std::uint64_t amount, std::uint32_t offset);
  bool CheckCollection(std::uint32_t classIndex, std::string_view prefix);
  std::string Mismatch(std::string_view member, std::string_view expected, const detail::Val& v) const;

  template <class C>
  bool FromCache(Slot& s, std::shared_ptr<C>& out, std::uint32_t offset);
  // The start every system collection shares: null, an object already read (kept shared), or
  // a new body registered for the record and handed to `out`. Returns the new body to fill;
  // none when there is nothing more to read.
  template <class Body, class Out>
  std::shared_ptr<Body> OpenCollection(const detail::Val& v, Out& out, std::string_view member,
                                       std::uint32_t offset, std::string_view kind,
                                       std::string_view systemName, std::uint32_t& ci);
  template <class E>
  void BindElements(std::uint32_t arrayIndex, std::size_t count, std::vector<E>& out);
  template <class E>
  void BindList(const detail::Val& v, List<E>& out, std::string_view member, std::uint32_t offset);
  template <class E>
  void BindVector(const detail::Val& v, std::vector<E>& out, std::string_view member,
                  std::uint32_t offset);
  template <class S>
  void BindSet(const detail::Val& v, S& out, std::string_view member, std::uint32_t offset);
  template <class E>
  void BindQueue(const detail::Val& v, Queue<E>& out, std::string_view member, std::uint32_t offset);

  const detail::Doc& d_;
  // Indexed by class record, for objects and collection bodies alike. Value records bypass it, as
  // they have no identity to keep.
  std::vector<Slot> cache_;
  int depth_ = 0;
  std::uint64_t budget_ = 0;
};

namespace detail {

template <class T>
struct ReadVisitor {
  Binder& b;
  std::uint32_t classIndex;
  const std::int16_t* map;
  std::size_t mapSize;
  std::uint32_t values;
  std::uint32_t offset;
  std::size_t i = 0;

  template <class F>
  void operator()(std::string_view name, F& f) {
    std::int16_t idx = i < mapSize ? map[i] : -1;
    // The counter moves on for each visited member, even one that is then skipped, since map
    // positions follow the visit order of NamesOf. Inherited members run on the same counter
    // through Base.
    ++i;
    if (b.failed) return;
    // This also replaces what the constructor set: a member initialised to 5 becomes 0 when the
    // file lacks it.
    if (idx < 0) {
      f = F{};  // absent from the file: the zero value, as the original reader leaves it
      return;
    }
    b.BindValue(b.doc().values[values + static_cast<std::uint32_t>(idx)], f, name, offset);
  }
  template <class B, class D>
  void Base(D& self) {
    static_cast<B&>(self).Members(*this);
  }
};

// Bounds the recursion through class and value records, so a long chain of references cannot use
// up the stack. Lists need no count of their own, because their nesting is fixed by the C++ type
// unless it passes through a class.
inline constexpr int kMaxBindDepth = 96;

}  // namespace detail

template <class T>
void Binder::BindObject(std::uint32_t classIndex, T& obj) {
  if (failed) return;
  const detail::ClassRecord& rec = d_.classes[classIndex];
  const detail::Meta& meta = d_.metas[rec.meta];
  // MapFor matches the class's members to those of the record by name, so a file may hold them in
  // another order or lack some of them.
  const auto& map = MapFor(meta, detail::TypeTag<T>(), detail::NamesOf<T>());
  detail::ReadVisitor<T> v{*this, classIndex, map.data(), map.size(), rec.values, rec.offset};
  obj.Members(v);
}

template <class C>
bool Binder::FromCache(Slot& s, std::shared_ptr<C>& out, std::uint32_t offset) {
  if (*s.type == typeid(C)) {
    out = std::static_pointer_cast<C>(s.obj);
    return true;
  }
  // An object created directly as its declared class has no entry in the slot, so it is looked up
  // by type now. Without an entry there is no known cast to the class wanted here, and the read
  // fails.
  const ClassEntry* e = s.entry ? s.entry : Registry::ByType(*s.type);
  CastFn cast = e ? e->CastTo(typeid(C)) : nullptr;
  if (!cast) {
    return Fail(offset, "object of class " + std::string(e ? e->name : "?") + " where " +
                            std::string(C::kNrbfName) + " is expected");
  }
  out = std::static_pointer_cast<C>(cast(s.obj));
  return true;
}

template <class C>
void Binder::Materialize(std::uint32_t classIndex, std::shared_ptr<C>& out) {
  const detail::ClassRecord& rec = d_.classes[classIndex];
  Slot& s = cache_[classIndex];
  if (s.obj) {
    FromCache(s, out, rec.offset);
    return;
  }
  // Failure paths below leave the depth raised, as binding is over by then.
  if (++depth_ > detail::kMaxBindDepth) {
    Fail(rec.offset, "objects nested too deeply");
    return;
  }
  std::string_view name = d_.metas[rec.meta].name;
  if (!Charge(sizeof(C) + 16, rec.offset)) return;
  if (name == C::kNrbfName) {
    auto p = std::make_shared<C>();
    // The slot is filled before the members are bound, so a member that refers back to this record
    // finds the object in the cache and does not start another copy. Within a cycle, a pointer may
    // thus lead to an object that is not fully read yet.
    s = Slot{p, &typeid(C), nullptr};
    out = p;
    BindObject<C>(classIndex, *p);
  } else {
    const ClassEntry* e = Registry::ByName(name);
    if (!e) {
      Fail(rec.offset, "unknown class " + std::string(name));
      return;
    }
    CastFn cast = e->CastTo(typeid(C));
    if (!cast) {
      Fail(rec.offset, "class " + std::string(name) + " where " + std::string(C::kNrbfName) +
                           " is expected");
      return;
    }
    std::shared_ptr<void> obj = e->create();
    s = Slot{obj, e->type, e};
    out = std::static_pointer_cast<C>(cast(obj));
    // bind gets the pointer from create, not the cast one, because it converts the void pointer
    // straight back to the entry's own class.
    e->bind(*this, classIndex, obj.get());
  }
  --depth_;
}

template <class E>
void Binder::BindElements(std::uint32_t arrayIndex, std::size_t count, std::vector<E>& out) {
  const detail::ArrayRecord& arr = d_.arrays[arrayIndex];
  out.clear();
  if (!arr.simple) {
    Fail(arr.offset, "multi-dimensional array where a list's items are expected");
    return;
  }
  // Charged before the resize, so an inflated count can be refused without allocating for it.
  if (!Charge(count * sizeof(E), arr.offset)) return;
  // Sizing the vector up front keeps the items in place while they are bound through references,
  // which nested objects make a long and recursive step.
  out.resize(count);
  if constexpr (detail::Prim<E> || std::is_same_v<E, DateTime>) {
    constexpr std::uint8_t code = std::is_same_v<E, DateTime> ? 13 : detail::PrimCode<E>();
    // Raw items come straight from the file's bytes, with memcpy because they may be unaligned
    // there. The item code must match exactly; numbers are not converted from one type to another.
    if (arr.raw) {
      if (arr.prim != code) {
        Fail(arr.offset, "array of " + std::string(detail::PrimName(arr.prim)) + " where " +
                             std::string(detail::PrimName(code)) + " items are expected");
        return;
      }
      const std::uint8_t* p = d_.bytes.data() + arr.values;
      for (std::size_t i = 0; i < count; ++i) {
        if constexpr (std::is_same_v<E, bool>) out[i] = p[i] != 0;
        else std::memcpy(&out[i], p + i * sizeof(E), sizeof(E));
      }
      return;
    }
  }
  std::size_t filled = 0;
  // Stops at count even if the array goes on: a list of size 3 over 8 slots reads three items and
  // ignores the spare ones. A null run is spread into single nulls, which fail for numbers and
  // value records.
  for (std::uint32_t k = 0; k < arr.nvalues && filled < count && !failed; ++k) {
    const detail::Val& v = d_.values[arr.values + k];
    if (v.kind == detail::VK::NullRun) {
      detail::Val null;
      for (std::uint32_t r = 0; r < v.a && filled < count && !failed; ++r)
        BindValue(null, out[filled++], "item", arr.offset);
    } else {
      BindValue(v, out[filled++], "item", arr.offset);
    }
  }
}

template <class Body, class Out>
std::shared_ptr<Body> Binder::OpenCollection(const detail::Val& v, Out& out, std::string_view member,
                                             std::uint32_t offset, std::string_view kind,
                                             std::string_view systemName, std::uint32_t& ci) {
  if (v.kind == detail::VK::Null) {
    out.SetShared(nullptr);
    return nullptr;
  }
  if (!ClassOf(v, ci, member, offset)) return nullptr;
  Slot& s = cache_[ci];
  if (s.obj) {
    // The body type must match exactly. A list record read once as a List of std::string and once
    // as a List of String would need two bodies, so it is refused.
    if (*s.type != typeid(Body)) {
      Fail(d_.classes[ci].offset, "one object read as two different kinds of " + std::string(kind));
      return nullptr;
    }
    out.SetShared(std::static_pointer_cast<Body>(s.obj));
    return nullptr;
  }
  if (!CheckCollection(ci, systemName)) return nullptr;
  auto body = std::make_shared<Body>();
  // Registered while still empty, so an item that leads back to this collection shares the body
  // and does not read it again.
  s = Slot{body, &typeid(Body), nullptr};
  out.SetShared(body);
  return body;
}

template <class E>
void Binder::BindList(const detail::Val& v, List<E>& out, std::string_view member,
                      std::uint32_t offset) {
  std::uint32_t ci = 0;
  auto body =
      OpenCollection<ListBody<E>>(v, out, member, offset, "list", "System.Collections.Generic.List`1", ci);
  if (!body) return;
  const std::uint32_t recOffset = d_.classes[ci].offset;
  std::int32_t size = 0, version = 0;
  if (!IntMember(ci, "_size", size, true) || !IntMember(ci, "_version", version, false)) return;
  const detail::Val* items = Member(ci, "_items");
  if (!items) {
    Fail(recOffset, "list without _items");
    return;
  }
  body->version = version;
  if (items->kind == detail::VK::Null) {
    if (size != 0) Fail(recOffset, "list with items but no array");
    return;
  }
  std::uint32_t ai = 0;
  if (!ArrayOf(*items, ai, "_items", recOffset)) return;
  const detail::ArrayRecord& arr = d_.arrays[ai];
  // The sign is tested first because the cast would turn a negative size into a huge number. The
  // size may be smaller than the array, which then has spare slots.
  if (size < 0 || static_cast<std::uint32_t>(size) > arr.length) {
    Fail(recOffset, "list size " + std::to_string(size) + " beyond its array of " +
                        std::to_string(arr.length));
    return;
  }
  // Taking the capacity from the array's length lets a later write produce an array of the same
  // length.
  body->capacity = static_cast<std::int32_t>(arr.length);
  BindElements<E>(ai, static_cast<std::size_t>(size), body->items);
}

template <class E>
void Binder::BindVector(const detail::Val& v, std::vector<E>& out, std::string_view member,
                        std::uint32_t offset) {
  List<E> tmp;
  BindList(v, tmp, member, offset);
  // A vector has no null state, so a null list reads as empty. The items are copied out of the
  // cached body, so two vector members that refer to one list record end up with separate copies.
  if (tmp.IsNull() || failed) out.clear();
  else out = tmp.Items();
}

template <class S>
void Binder::BindSet(const detail::Val& v, S& out, std::string_view member, std::uint32_t offset) {
  using Body = typename S::Body;
  using E = typename S::value_type;
  std::uint32_t ci = 0;
  auto body =
      OpenCollection<Body>(v, out, member, offset, "set", "System.Collections.Generic.HashSet`1", ci);
  if (!body) return;
  const std::uint32_t recOffset = d_.classes[ci].offset;
  std::int32_t version = 0, capacity = 0;
  if (!IntMember(ci, "Version", version, false) || !IntMember(ci, "Capacity", capacity, true)) return;
  if (capacity < 0) {
    Fail(recOffset, "negative set capacity");
    return;
  }
  body->version = version;
  body->capacity = capacity;
  if (capacity == 0) return;  // the original ignores the elements then
  const detail::Val* elems = Member(ci, "Elements");
  if (!elems || elems->kind == detail::VK::Null) {
    Fail(recOffset, "set with a capacity but no elements");
    return;
  }
  std::uint32_t ai = 0;
  if (!ArrayOf(*elems, ai, "Elements", recOffset)) return;
  std::vector<E> items;
  // No item count is read for a set, so the whole array is taken.
  BindElements<E>(ai, d_.arrays[ai].length, items);
  if (failed) return;
  for (E& e : items) {
    // The index receives the position the item is about to take, and emplace refuses a duplicate,
    // which is dropped: a, b, a leaves a at 0 and b at 1. The key is copied before the item is
    // moved away.
    if (body->index.emplace(e, body->items.size()).second) body->items.push_back(std::move(e));
  }
}

template <class E>
void Binder::BindQueue(const detail::Val& v, Queue<E>& out, std::string_view member,
                       std::uint32_t offset) {
  std::uint32_t ci = 0;
  auto body = OpenCollection<QueueBody<E>>(v, out, member, offset, "queue",
                                           "System.Collections.Generic.Queue`1", ci);
  if (!body) return;
  const std::uint32_t recOffset = d_.classes[ci].offset;
  std::int32_t head = 0, size = 0, version = 0;
  if (!IntMember(ci, "_head", head, true) || !IntMember(ci, "_size", size, true) ||
      !IntMember(ci, "_version", version, false))
    return;
  const detail::Val* arrv = Member(ci, "_array");
  if (!arrv) {
    Fail(recOffset, "queue without _array");
    return;
  }
  body->version = version;
  if (arrv->kind == detail::VK::Null) {
    if (size != 0) Fail(recOffset, "queue with items but no array");
    return;
  }
  std::uint32_t ai = 0;
  if (!ArrayOf(*arrv, ai, "_array", recOffset)) return;
  std::uint32_t len = d_.arrays[ai].length;
  // For an array without slots only a head and size of 0 pass, so the modulo further down does not
  // run with a length of 0.
  if (head < 0 || size < 0 || static_cast<std::uint32_t>(size) > len ||
      (len > 0 && static_cast<std::uint32_t>(head) >= len) || (len == 0 && head != 0)) {
    Fail(recOffset, "queue head or size outside its array");
    return;
  }
  // The items may wrap round the end, so the whole array is bound first and then read from the
  // head: with 4 slots, head 3 and size 2, slots 3 and 0 are taken in that order.
  std::vector<E> all;
  BindElements<E>(ai, len, all);
  if (failed) return;
  body->capacity = static_cast<std::int32_t>(len);
  for (std::int32_t k = 0; k < size; ++k)
    body->items.push_back(std::move(all[(static_cast<std::uint32_t>(head) + static_cast<std::uint32_t>(k)) % len]));
}

template <class F>
void Binder::BindValue(const detail::Val& v, F& f, std::string_view member, std::uint32_t offset) {
  using namespace detail;
  if (failed) return;
  if constexpr (Prim<F> || std::is_same_v<F, DateTime>) {
    constexpr std::uint8_t code = std::is_same_v<F, DateTime> ? 13 : PrimCode<F>();
    // The codes must be equal, so a 32-bit integer in the file is refused for a 64-bit member.
    if (v.kind != VK::Prim || v.prim != code) {
      Fail(offset, Mismatch(member, PrimName(code), v));
      return;
    }
    if constexpr (std::is_same_v<F, bool>) f = v.bits != 0;
    else if constexpr (std::is_same_v<F, DateTime>) f.raw = v.bits;
    else std::memcpy(&f, &v.bits, sizeof(F));
  } else if constexpr (Str<F>) {
    std::string_view s;
    bool isNull = false;
    if (!StringOf(v, s, isNull, member, offset)) return;
    if (!Charge(s.size(), offset)) return;
    if constexpr (std::is_same_v<F, String>) {
      if (isNull) f.SetNull();
      else f = s;
    } else {
      f.assign(s);
    }
  } else if constexpr (Enum<F>) {
    std::int64_t raw = 0;
    if (!EnumOf(v, raw, member, offset)) return;
    f = static_cast<F>(static_cast<std::underlying_type_t<F>>(raw));
  } else if constexpr (Value<F>) {
    // Values are stored inline, so a null or a reference is refused here. The record is bound into
    // the member in place.
    if (v.kind != VK::Obj) {
      Fail(offset, Mismatch(member, F::kNrbfName, v));
      return;
    }
    if (++depth_ > kMaxBindDepth) {
      Fail(offset, "objects nested too deeply");
      return;
    }
    BindObject<F>(v.a, f);
    --depth_;
  } else if constexpr (SharedRef<F>) {
    if (v.kind == VK::Null) {
      f.reset();
      return;
    }
    std::uint32_t ci = 0;
    if (!ClassOf(v, ci, member, offset)) return;
    Materialize(ci, f);
  } else if constexpr (IsListT<F>::value) {
    BindList(v, f, member, offset);
  } else if constexpr (IsVectorT<F>::value) {
    BindVector(v, f, member, offset);
  } else if constexpr (IsSetT<F>::value) {
    BindSet(v, f, member, offset);
  } else if constexpr (IsQueueT<F>::value) {
    BindQueue(v, f, member, offset);
  } else {
    static_assert(sizeof(F) == 0, "member type cannot be read");
  }
}

template <class Root>
bool Binder::BindRoot(Root& out) {
  using namespace detail;
  const Target& t = d_.root;
  if (t.kind != 1) return Fail(0, "the root is not an object");
  Val v;
  v.kind = VK::Ref;
  v.a = static_cast<std::uint32_t>(d_.classes[t.index].id);
  if constexpr (SharedRef<Root>) {
    using C = typename IsSharedT<Root>::Class;
    std::string_view name = d_.metas[d_.classes[t.index].meta].name;
    // Checked ahead of Materialize so that the message speaks of the root; the same conditions are
    // tested again there.
    if (name != C::kNrbfName) {
      const ClassEntry* e = Registry::ByName(name);
      if (!e || !e->CastTo(typeid(C)))
        return Fail(d_.classes[t.index].offset,
                    "the root is a " + std::string(name) + ", not a " + std::string(C::kNrbfName));
    }
    Materialize(t.index, out);
  } else {
    // A collection as root is passed on by its record index, as if it were stored inline, so there
    // is no id to resolve.
    v.kind = VK::Obj;
    v.a = t.index;
    BindValue(v, out, "root", d_.classes[t.index].offset);
  }
  return !failed;
}

// Reads a whole graph of the root's type. On any error returns false, fills `error` (file,
// offset, reason) and leaves `out` untouched.
template <class Root>
bool Read(std::span<const std::uint8_t> bytes, std::string_view file, Root& out,
          Error* error = nullptr) {
  detail::Doc doc;
  Error err;
  if (!detail::Parse(bytes, file, doc, err)) {
    if (error) *error = err;
    return false;
  }
  Binder b(doc);
  // Binding fills a temporary, so a graph that fails halfway is discarded with it.
  Root tmp;
  if (!b.BindRoot(tmp)) {
    if (error) *error = b.error;
    return false;
  }
  out = std::move(tmp);
  return true;
}

// Deep copy through the format: an equal graph that shares nothing with the source (shared
// parts of the source stay shared within the copy).
template <class Root>
bool Clone(const Root& root, Root& out, Error* error = nullptr) {
  // The source is turned fully into bytes before the copy is read, and out is assigned last, so
  // root and out may be the same variable.
  std::vector<std::uint8_t> bytes;
  if (!Write(root, bytes, error)) return false;
  return Read(std::span<const std::uint8_t>(bytes), "(copy)", out, error);
}

// ---------------------------------------------------------------------------------------------
// Text dump of a graph (for tests and debugging): one line per value, members sorted by name,
// an object met again written as "&" + the path where it was first met.

class Dumper {
 public:
  std::string out;
  // True when the object was met before (writes the back reference).
  bool Seen(const void* key, const std::string& path);
  void Line(const std::string& path, std::string_view text);
  static std::string Hex(std::string_view bytes);

 private:
  std::unordered_map<const void*, std::string> seen_;
};

namespace detail {

template <class F> void DumpValue(Dumper& d, const std::string& path, const F& f);

struct DumpVisitor {
  Dumper& d;
  const std::string& path;
  // Printing is put off until the members are sorted. Each closure holds a pointer to this visitor
  // and a reference to its field, so Run must be called while both exist, and the visitor must not
  // be copied in between.
  std::vector<std::pair<std::string_view, std::function<void()>>> entries;
  template <class F>
  void operator()(std::string_view name, F& f) {
    entries.emplace_back(name, [this, name, &f] { DumpValue(d, path + "." + std::string(name), f); });
  }
  template <class B, class D>
  void Base(D& self) {
    static_cast<B&>(self).Members(*this);
  }
  void Run() {
    // A stable sort keeps the visit order of a base member and a derived member that have the same
    // name, so equal graphs give equal text.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& e : entries) e.second();
  }
};

template <class T>
void DumpMembers(Dumper& d, const std::string& path, const T& obj) {
  DumpVisitor v{d, path, {}};
  const_cast<T&>(obj).Members(v);
  v.Run();
}

template <class T>
void DumpClass(Dumper& d, const std::string& path, const void* p) {
  d.Line(path, ": " + std::string(T::kNrbfName));
  DumpMembers(d, path, *static_cast<const T*>(p));
}

template <class E>
void DumpItems(Dumper& d, const std::string& path, const std::vector<E>& items) {
  d.Line(path + ".Count", std::to_string(items.size()));
  for (std::size_t i = 0; i < items.size(); ++i)
    DumpValue(d, path + "[" + std::to_string(i) + "]", items[i]);
}

template <class F>
void DumpValue(Dumper& d, const std::string& path, const F& f) {
  if constexpr (std::is_same_v<F, bool>) {
    d.Line(path, f ? "true" : "false");
  } else if constexpr (std::is_floating_point_v<F>) {
    // Floating-point numbers are printed as their bits: 1.0f gives f:3f800000. Values that differ
    // only in the last bit or in the sign of zero therefore stay distinct.
    char buf[32];
    if constexpr (sizeof(F) == 4)
      std::snprintf(buf, sizeof buf, "f:%08x", std::bit_cast<std::uint32_t>(f));
    else
      std::snprintf(buf, sizeof buf, "d:%016llx",
                    static_cast<unsigned long long>(std::bit_cast<std::uint64_t>(f)));
    d.Line(path, buf);
  } else if constexpr (Prim<F>) {
    d.Line(path, std::to_string(f));
  } else if constexpr (std::is_same_v<F, DateTime>) {
    d.Line(path, "dt:" + std::to_string(f.Ticks()) + "/" + std::to_string(f.Kind()));
  } else if constexpr (std::is_same_v<F, String>) {
    d.Line(path, f.IsNull() ? std::string("null") : "s:" + Dumper::Hex(f));
  } else if constexpr (std::is_same_v<F, std::string>) {
    d.Line(path, "s:" + Dumper::Hex(f));
  } else if constexpr (Enum<F>) {
    d.Line(path, "e:" + std::to_string(static_cast<std::int64_t>(f)));
  } else if constexpr (Value<F>) {
    d.Line(path, ": {" + std::string(F::kNrbfName) + "}");
    DumpMembers(d, path, f);
  } else if constexpr (SharedRef<F>) {
    using C = typename IsSharedT<F>::Class;
    if (!f) return d.Line(path, "null");
    const void* key = MostDerived(f.get());
    // Asked before the members are dumped, so a cycle ends in a back reference and not in endless
    // recursion.
    if (d.Seen(key, path)) return;
    if constexpr (std::is_polymorphic_v<C>) {
      if (typeid(*f) != typeid(C)) {
        const ClassEntry* e = Registry::ByType(typeid(*f));
        if (e) return e->dump(d, path, key);
        return d.Line(path, ": <unregistered>");
      }
    }
    DumpClass<C>(d, path, key);
  } else if constexpr (IsListT<F>::value || IsSetT<F>::value || IsQueueT<F>::value) {
    if (f.IsNull()) return d.Line(path, "null");
    if (d.Seen(f.Shared().get(), path)) return;
    DumpItems(d, path, f.Items());
  } else if constexpr (IsVectorT<F>::value) {
    DumpItems(d, path, f);
  } else {
    static_assert(sizeof(F) == 0, "member type cannot be dumped");
  }
}

}  // namespace detail

template <class Root>
std::string Dump(const Root& root) {
  Dumper d;
  detail::DumpValue(d, "root", root);
  return d.out;
}

// Every object and collection of a graph by address (to show two graphs share nothing).
class IdentityCollector {
 public:
  std::vector<const void*> found;
  bool Visit(const void* key);  // false when met before

 private:
  std::unordered_map<const void*, bool> seen_;
};

namespace detail {

template <class F> void CollectValue(IdentityCollector& c, const F& f);

struct CollectVisitor {
  IdentityCollector& c;
  template <class F>
  void operator()(std::string_view, F& f) {
    CollectValue(c, f);
  }
  template <class B, class D>
  void Base(D& self) {
    static_cast<B&>(self).Members(*this);
  }
};

template <class T>
void CollectClass(IdentityCollector& c, const void* p) {
  CollectVisitor v{c};
  const_cast<T*>(static_cast<const T*>(p))->Members(v);
}

// Numbers, strings, dates and enums have no identity and pass through without effect, so unlike
// DumpValue this chain has no closing assert. A vector is not recorded itself; only its items are
// followed.
template <class F>
void CollectValue(IdentityCollector& c, const F& f) {
  if constexpr (Value<F>) {
    CollectVisitor v{c};
    const_cast<F&>(f).Members(v);
  } else if constexpr (SharedRef<F>) {
    using C = typename IsSharedT<F>::Class;
    if (!f) return;
    const void* key = MostDerived(f.get());
    if (!c.Visit(key)) return;
    if constexpr (std::is_polymorphic_v<C>) {
      if (typeid(*f) != typeid(C)) {
        // An unregistered derived class is recorded by its address, but its members are not
        // followed, since no function for it is known.
        if (const ClassEntry* e = Registry::ByType(typeid(*f))) e->collect(c, key);
        return;
      }
    }
    CollectClass<C>(c, key);
  } else if constexpr (IsListT<F>::value || IsSetT<F>::value || IsQueueT<F>::value) {
    if (f.IsNull() || !c.Visit(f.Shared().get())) return;
    for (const auto& e : f.Items()) CollectValue(c, e);
  } else if constexpr (IsVectorT<F>::value) {
    for (const auto& e : f) CollectValue(c, e);
  }
}

// Goes through T first because a void pointer has to be turned back into the type it came from
// before a base conversion can adjust the address. With several bases, B need not start where T
// does. The result shares ownership with p.
template <class T, class B>
std::shared_ptr<void> CastVia(const std::shared_ptr<void>& p) {
  return std::static_pointer_cast<B>(std::static_pointer_cast<T>(p));
}

template <class T>
struct ChainVisitor {
  std::vector<std::pair<const std::type_info*, CastFn>>& casts;
  template <class F>
  void operator()(std::string_view, F&) {}
  template <class B, class D>
  void Base(D& self) {
    // Each base met on the way up gets a direct cast from T, so an object can be handed to a
    // member of a grandparent type in one step.
    casts.emplace_back(&typeid(B), &CastVia<T, B>);
    static_cast<B&>(self).Members(*this);
  }
};

}  // namespace detail

template <class Root>
std::vector<const void*> Identities(const Root& root) {
  IdentityCollector c;
  detail::CollectValue(c, root);
  return c.found;
}

template <class T>
void Registry::Register() {
  static_assert(detail::ClassRec<T>, "only KIVA_SAVED classes are registered");
  // Without its own macro, a derived class would be registered under the name of its base.
  static_assert(std::is_same_v<typename T::NrbfSelf, T>, "KIVA_SAVED missing in this class");
  ClassEntry e;
  e.name = T::kNrbfName;
  e.type = &typeid(T);
  // make_shared records how to destroy a T, so the object is destroyed as a T even though it is
  // held as a pointer to void.
  e.create = []() -> std::shared_ptr<void> { return std::make_shared<T>(); };
  e.bind = [](Binder& b, std::uint32_t ci, void* o) { b.BindObject<T>(ci, *static_cast<T*>(o)); };
  e.write = &detail::WriteClassTop<T>;
  e.dump = &detail::DumpClass<T>;
  e.collect = &detail::CollectClass<T>;
  e.casts.emplace_back(&typeid(T), &detail::CastVia<T, T>);
  // The object is needed only to call Members, which is how the base classes are found. Base
  // reports bases alone, so the class itself was added by hand above.
  T tmp{};
  detail::ChainVisitor<T> cv{e.casts};
  tmp.Members(cv);
  Add(std::move(e));
}

}  // namespace engine::serial
