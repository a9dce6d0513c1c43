/*
 * Reads and writes object graphs in the .NET binary record format. Writer appends records to one
 * buffer, gives objects and strings ids from a shared counter, and drains a queue of objects still
 * to be written. Reading has two stages: Parse checks the bytes and sorts the records into flat
 * pools in a Doc, then Binder follows the references between those pools and reports mismatches.
 * Both stages keep the first error they meet, with its offset. The Doc holds views into the input,
 * so those bytes must outlive it. Registry ties saved class names to C++ types.
 */
#include "engine/serial/Nrbf.h"

#include <algorithm>
#include <cstdio>
#include <limits>

namespace engine::serial {

// Gives text such as "a.dat: offset 9: negative array length"; an empty file name reads as
// (memory).
std::string Error::What() const {
  std::string s = file.empty() ? std::string("(memory)") : file;
  s += ": offset " + std::to_string(offset) + ": " + message;
  return s;
}

namespace {
// There is one string for the whole process: a reference obtained from GameLibrary shows the new
// name after SetGameLibrary.
std::string& GameLibraryStorage() {
  static std::string name = "KivaGame, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
  return name;
}
}  // namespace

const std::string& GameLibrary() { return GameLibraryStorage(); }
void SetGameLibrary(std::string fullName) { GameLibraryStorage() = std::move(fullName); }

// Returns the first table entry that is at least `min`, so 12 gives 17, and 0 or a negative number
// gives 3. Past the end of the table it searches by trial division.
std::int32_t HashSetPrime(std::int32_t min) {
  static const std::int32_t primes[] = {
      3,       7,       11,      17,      23,      29,      37,      47,      59,      71,
      89,      107,     131,     163,     197,     239,     293,     353,     431,     521,
      631,     761,     919,     1103,    1327,    1597,    1931,    2333,    2801,    3371,
      4049,    4861,    5839,    7013,    8419,    10103,   12143,   14591,   17519,   21023,
      25229,   30293,   36353,   43627,   52361,   62851,   75431,   90523,   108631,  130363,
      156437,  187751,  225307,  270371,  324449,  389357,  467237,  560689,  672827,  807403,
      968897,  1162687, 1395263, 1674319, 2009191, 2411033, 2893249, 3471899, 4166287, 4999559,
      5999471, 7199369};
  for (std::int32_t p : primes)
    if (p >= min) return p;
  // Setting the low bit starts the search at an odd number, and steps of 2 keep it there, so even
  // candidates are never tested.
  for (std::int32_t c = min | 1; c < std::numeric_limits<std::int32_t>::max(); c += 2) {
    bool prime = true;
    // The square is taken in 64 bits, because d * d can pass the 32-bit range when c is near its
    // top.
    for (std::int32_t d = 3; static_cast<std::int64_t>(d) * d <= c; d += 2) {
      if (c % d == 0) {
        prime = false;
        break;
      }
    }
    // A prime with c - 1 divisible by 101 is passed over, so the result need not be the very next
    // prime.
    if (prime && (c - 1) % 101 != 0) return c;
  }
  return min;
}

namespace detail {

// Hands out 0, 1, 2 and so on, a new number on each call. The counter has no lock.
std::size_t NextTypeIndex() {
  static std::size_t next = 0;
  return next++;
}

// Serves error messages too, so a code without a name, such as 4, gives "?" and not a failure.
std::string_view PrimName(std::uint8_t code) {
  switch (code) {
    case 1: return "System.Boolean";
    case 2: return "System.Byte";
    case 3: return "System.Char";
    case 5: return "System.Decimal";
    case 6: return "System.Double";
    case 7: return "System.Int16";
    case 8: return "System.Int32";
    case 9: return "System.Int64";
    case 10: return "System.SByte";
    case 11: return "System.Single";
    case 12: return "System.TimeSpan";
    case 13: return "System.DateTime";
    case 14: return "System.UInt16";
    case 15: return "System.UInt32";
    case 16: return "System.UInt64";
    default: return "?";
  }
}

// Writes the members in columns: all names, then all type bytes, then the extra data of those that
// need it, which is the order ClassRec reads. Library ids must be obtained from Writer::Library
// beforehand, since that call may write a record of its own, which would land in the middle of
// this one.
void WriteClassHeader(Writer& w, bool system, std::int32_t id, std::string_view name,
                      const std::vector<MemberMeta>& members, std::int32_t libId) {
  w.U8(system ? 4 : 5);
  w.I32(id);
  w.LPS(name);
  w.I32(static_cast<std::int32_t>(members.size()));
  for (const MemberMeta& m : members) w.LPS(m.name);
  for (const MemberMeta& m : members) w.U8(m.btype);
  for (const MemberMeta& m : members) {
    // Types 0 and 7 carry a primitive code, 3 a class name, and 4 a class name with its library
    // id; the others add nothing.
    switch (m.btype) {
      case 0:
      case 7: w.U8(m.prim); break;
      case 3: w.LPS(m.cls); break;
      case 4:
        w.LPS(m.cls);
        w.I32(m.libId);
        break;
      default: break;
    }
  }
  if (!system) w.I32(libId);
}

}  // namespace detail

// ---------------------------------------------------------------------------------------------
// Writer

namespace {
// Sizes of the last graph written on this thread (bytes, objects, strings, queued records):
// the next write of a similar graph starts with a buffer and tables that fit, so it neither
// copies its bytes nor rehashes as it goes.
struct LastWrite {
  std::size_t bytes = 1 << 16;
  std::size_t objects = 0;
  std::size_t strings = 0;
  std::size_t queued = 0;
};
// Each thread has its own copy, so writers on several threads need no lock for it.
thread_local LastWrite lastWrite;

// A power of two with room for `count` entries at most half full.
std::size_t TableFor(std::size_t count) { return std::bit_ceil(std::max<std::size_t>(4096, count * 2 + 2)); }
}  // namespace

Writer::Writer() {
  // An eighth is added so that a slightly larger graph still fits: 80000 bytes last time give a
  // buffer of 90000.
  buf_.resize(lastWrite.bytes + lastWrite.bytes / 8);
  // The lookups mask with size - 1, which works only for a power of two. TableFor gives one: 3000
  // entries ask for 6002 slots and get 8192.
  objects_.resize(TableFor(lastWrite.objects + lastWrite.objects / 8));
  strings_.resize(TableFor(lastWrite.strings + lastWrite.strings / 8));
  queue_.reserve(lastWrite.queued + lastWrite.queued / 8);
  // This is the header record: type 0, root id 1, header id -1 and version 1.0, the same fields
  // that Parser::Run reads first. The root id is written before an object exists, so the root must
  // be the object that gets id 1.
  static const std::uint8_t header[] = {0, 1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 1, 0, 0, 0, 0, 0, 0, 0};
  Raw(header, sizeof header);
}

// Doubling keeps repeated growth cheap; the second term covers a single item larger than that and
// a buffer of size 0. Pointers into the buffer taken earlier are invalid afterwards.
void Writer::Grow(std::size_t n) {
  buf_.resize(std::max(buf_.size() * 2, pos_ + n));
}

// Cuts off the unused end and moves the bytes out. Afterwards the writer has neither header nor
// bytes but keeps its ids and tables, so use a new Writer for another graph.
std::vector<std::uint8_t> Writer::Take() {
  buf_.resize(pos_);
  std::vector<std::uint8_t> bytes = std::move(buf_);
  buf_.clear();
  pos_ = 0;
  return bytes;
}

void Writer::LPS(std::string_view s) {
  auto n = static_cast<std::uint32_t>(s.size());
  std::uint8_t* p = Room(5 + s.size());  // at most five bytes of length
  std::size_t used = 0;
  // Seven bits go into each byte, lowest first, with the top bit set while more follow: a length
  // of 300 becomes 0xAC 0x02.
  while (n >= 0x80) {
    p[used++] = static_cast<std::uint8_t>(n | 0x80);
    n >>= 7;
  }
  p[used++] = static_cast<std::uint8_t>(n);
  // An empty view may hold a null pointer, which memcpy must not be given.
  if (!s.empty()) std::memcpy(p + used, s.data(), s.size());
  // Five length bytes were reserved up front and the text was placed right after those used, so
  // the rest is given back at the end; for a length of 300 that is 3 bytes.
  Truncate(Size() - (5 - used));
}

namespace {
// The low bits of aligned addresses hardly vary, and those are the bits the table mask keeps, so
// the higher bits are mixed into them.
inline std::size_t MixPointer(const void* p) {
  auto x = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(p));
  x ^= x >> 33;
  x *= 0xff51afd7ed558ccdULL;
  x ^= x >> 33;
  return static_cast<std::size_t>(x);
}
inline std::size_t HashText(std::string_view s) {
  std::uint64_t h = 1469598103934665603ULL;
  for (unsigned char c : s) h = (h ^ c) * 1099511628211ULL;
  return static_cast<std::size_t>(h ^ (h >> 29));
}
}  // namespace

// Looks a key up by linear probing, where an id of 0 marks a free slot. The result points at the
// slot's id: after an insertion the caller must store a non-zero id before the next lookup, as
// AssignId does, and the pointer holds only until the table grows. Address and kind together form
// the key, because an object and its first member can share an address.
std::int32_t* Writer::FindObject(const void* key, const void* kind, bool& inserted) {
  // Keeping the table at most half full leaves free slots, which is what ends the probe loop. With
  // 4096 slots, the lookup after the 2048th entry moves everything to a table of 16384.
  if ((objectCount_ + 1) * 2 > objects_.size()) {
    std::vector<ObjectSlot> old(TableFor(objectCount_ * 2));
    old.swap(objects_);
    // The nested calls count the entries again from zero. They cannot trigger another growth, as
    // the new table has more than enough room for the old entries.
    objectCount_ = 0;
    for (const ObjectSlot& o : old) {
      if (!o.id) continue;
      bool ins;
      *FindObject(o.key, o.kind, ins) = o.id;
    }
  }
  std::size_t mask = objects_.size() - 1;
  for (std::size_t i = (MixPointer(key) ^ MixPointer(kind) * 31) & mask;; i = (i + 1) & mask) {
    ObjectSlot& o = objects_[i];
    if (o.id == 0) {
      o.key = key;
      o.kind = kind;
      ++objectCount_;
      inserted = true;
      return &o.id;
    }
    if (o.key == key && o.kind == kind) {
      inserted = false;
      return &o.id;
    }
  }
}

// Works like FindObject, but matches by content, so equal texts at different addresses share one
// id.
std::int32_t* Writer::FindString(std::string_view s, bool& inserted) {
  if ((stringCount_ + 1) * 2 > strings_.size()) {
    std::vector<StringSlot> old(TableFor(stringCount_ * 2));
    old.swap(strings_);
    stringCount_ = 0;
    for (const StringSlot& o : old) {
      if (!o.id) continue;
      bool ins;
      *FindString(std::string_view(o.data, o.size), ins) = o.id;
    }
  }
  std::size_t h = HashText(s);
  std::size_t mask = strings_.size() - 1;
  for (std::size_t i = h & mask;; i = (i + 1) & mask) {
    StringSlot& o = strings_[i];
    if (o.id == 0) {
      // The slot keeps a view and no copy, so the caller's characters must stay in place and
      // unchanged while the writer is in use.
      o.data = s.data();
      o.size = s.size();
      o.hash = h;
      ++stringCount_;
      inserted = true;
      return &o.id;
    }
    // The stored hash is compared first, which spares a character comparison for most slots
    // holding another text.
    if (o.hash == h && std::string_view(o.data, o.size) == s) {
      inserted = false;
      return &o.id;
    }
  }
}

// A new object takes the counter's value; a known one keeps its id, but the counter still
// advances unless it was the very last object asked for.
std::int32_t Writer::AssignId(std::int32_t* slot, bool inserted, bool& isNew) {
  // From a counter at 1, asking for A, B, A, A, C gives 1, 2, 1, 1, 4: the third request uses up
  // 3, while the fourth repeats the last object and uses nothing. Ids in a file can therefore have
  // gaps.
  if (!inserted && *slot == previous_) {
    isNew = false;
    return previous_;
  }
  if (inserted) *slot = current_;
  std::int32_t id = *slot;
  isNew = inserted;
  ++current_;
  previous_ = id;
  return id;
}

std::int32_t Writer::ObjectId(const void* key, const void* kind, bool& isNew) {
  bool inserted = false;
  std::int32_t* slot = FindObject(key, kind, inserted);
  return AssignId(slot, inserted, isNew);
}

// Strings share the objects' counter and rule.
std::int32_t Writer::StringId(std::string_view s, bool& isNew) {
  bool inserted = false;
  std::int32_t* slot = FindString(s, inserted);
  return AssignId(slot, inserted, isNew);
}

// Returns the id of a library and writes its record on first use, so call it between records and
// not inside one. An empty name and kMscorlib give 0 and write nothing.
std::int32_t Writer::Library(std::string_view name) {
  if (name.empty() || name == kMscorlib) return 0;
  auto it = libraries_.find(std::string(name));
  if (it != libraries_.end()) return it->second;
  std::int32_t id = current_++;
  // A library counts as the last thing asked for, so asking next for the object before it uses up
  // a number.
  previous_ = id;
  libraries_.emplace(std::string(name), id);
  U8(12);
  I32(id);
  LPS(name);
  return id;
}

// Writes the nulls held back so far in the shortest form: one byte for a single null, two bytes
// for up to 255, five beyond that. It must run before the next item that is not null, or the nulls
// would end up behind that item.
void Writer::FlushNulls() {
  if (pendingNulls_ == 0) return;
  if (pendingNulls_ == 1) {
    U8(10);
  } else if (pendingNulls_ < 256) {
    U8(13);
    U8(static_cast<std::uint8_t>(pendingNulls_));
  } else {
    U8(14);
    I32(pendingNulls_);
  }
  pendingNulls_ = 0;
}

bool Writer::Run() {
  while (head_ < queue_.size() && !failed) {
    // The entry is copied because its function may queue more objects, and a growing queue would
    // leave a reference dangling. Those objects are written by this same loop.
    Pending p = queue_[head_++];
    p.fn(*this, p.obj, p.id);
  }
  // The end record is written after a failure as well, so only the return value tells whether the
  // bytes are a whole graph.
  U8(11);
  lastWrite = LastWrite{pos_, objectCount_, stringCount_, queue_.size()};
  return !failed;
}

// ---------------------------------------------------------------------------------------------
// Registry

CastFn ClassEntry::CastTo(const std::type_info& t) const {
  // The types are compared by value, as in ByType; null means that the class lists no cast to `t`.
  for (const auto& [type, fn] : casts)
    if (*type == t) return fn;
  return nullptr;
}

namespace {
// Owns the entries and indexes them twice. The unique_ptr keeps an entry at a fixed address while
// the vector grows, so the pointers in both maps stay good.
struct RegistryData {
  std::vector<std::unique_ptr<ClassEntry>> entries;
  std::unordered_map<std::string_view, const ClassEntry*> byName;
  std::unordered_map<const std::type_info*, const ClassEntry*> byType;
};
// Built on first use, so registration from static initialisers works whatever order they run in.
RegistryData& Reg() {
  static RegistryData r;
  return r;
}
}  // namespace

void Registry::Add(ClassEntry entry) {
  RegistryData& r = Reg();
  auto it = r.byName.find(entry.name);
  if (it != r.byName.end()) {
    if (*it->second->type == *entry.type) return;  // registered twice: fine
    std::fprintf(stderr, "saved class name registered twice: %.*s\n",
                 static_cast<int>(entry.name.size()), entry.name.data());
    // A saved name must lead to one type, or an object could be built as the wrong class, so a
    // clash ends the program.
    std::abort();
  }
  r.entries.push_back(std::make_unique<ClassEntry>(std::move(entry)));
  const ClassEntry* e = r.entries.back().get();
  // The keys come from the stored entry, since `entry` has been moved from and the name map keeps
  // only a view.
  r.byName.emplace(e->name, e);
  r.byType.emplace(e->type, e);
}

const ClassEntry* Registry::ByName(std::string_view name) {
  RegistryData& r = Reg();
  auto it = r.byName.find(name);
  return it == r.byName.end() ? nullptr : it->second;
}

const ClassEntry* Registry::ByType(const std::type_info& type) {
  RegistryData& r = Reg();
  auto it = r.byType.find(&type);
  if (it != r.byType.end()) return it->second;
  // type_info objects may be duplicated across shared objects: compare by value.
  for (const auto& e : r.entries)
    if (*e->type == type) return e.get();
  return nullptr;
}

// ---------------------------------------------------------------------------------------------
// Parser

namespace detail {
namespace {

// Nested records are read by recursion, so this limit bounds the stack a file can make the parser
// use.
constexpr int kMaxNesting = 64;

// Reads the input once, front to back. A method that fails returns false and its callers pass that
// up at once, so nothing is read after an error. A record inside a value is read where it stands:
// Slot calls ClassRec or ArrayRec, which come back to Slot for their contents. References stay
// plain ids, because their targets may come later in the file.
class Parser {
 public:
  Parser(std::span<const std::uint8_t> bytes, Doc& doc, Error& err)
      : base_(bytes.data()), p_(bytes.data()), end_(bytes.data() + bytes.size()), d_(doc), err_(err) {
    // Arrays may hold long runs of nulls in a few bytes; their slots are bounded by the file.
    slotBudget_ = (std::uint64_t{1} << 20) + 16 * static_cast<std::uint64_t>(bytes.size());
  }

  bool Run();

 private:
  // Returns false so that callers can end with it. The offset is the current position; FailAt
  // first moves back to the start of the part to blame.
  bool Fail(std::string msg) {
    if (!failed_) {
      failed_ = true;
      err_.offset = static_cast<std::uint64_t>(p_ - base_);
      err_.message = std::move(msg);
    }
    return false;
  }
  bool FailAt(const std::uint8_t* at, std::string msg) {
    p_ = at;
    return Fail(std::move(msg));
  }
  std::size_t Left() const { return static_cast<std::size_t>(end_ - p_); }
  std::uint32_t Pos() const { return static_cast<std::uint32_t>(p_ - base_); }
  // Compares counts and not pointers, so that no pointer past the end of the input is formed.
  [[gnu::always_inline]] bool Need(std::size_t n) { return Left() >= n || Fail("file ends inside a record"); }
  [[gnu::always_inline]] bool U8(std::uint8_t& v) {
    if (!Need(1)) return false;
    v = *p_++;
    return true;
  }
  [[gnu::always_inline]] bool I32(std::int32_t& v) {
    if (!Need(4)) return false;
    // The position need not be aligned, hence the copy. The bytes are taken in the machine's own
    // order, which has to be little-endian.
    std::memcpy(&v, p_, 4);
    p_ += 4;
    return true;
  }
  // Refuses a count that the rest of the file cannot hold before memory is set aside for it: at 2
  // bytes each, 100 bytes left allow at most 50. A minimum of 0 turns this off, as for arrays,
  // where one short record can stand for many nulls.
  bool Count(std::int32_t& v, std::size_t minBytesEach, const char* what) {
    const std::uint8_t* at = p_;
    if (!I32(v)) return false;
    if (v < 0) return FailAt(at, std::string("negative ") + what);
    if (minBytesEach && static_cast<std::size_t>(v) > Left() / minBytesEach)
      return FailAt(at, std::string(what) + " larger than the rest of the file");
    return true;
  }
  bool LPS(std::string_view& s) {
    const std::uint8_t* at = p_;
    std::uint32_t len = 0;
    for (int shift = 0;; shift += 7) {
      std::uint8_t b;
      if (!U8(b)) return false;
      // The fifth byte may add only bits 28 to 30, which keeps the length below 2^31. Its
      // continuation bit is refused too, so the loop ends after five bytes at the latest.
      if (shift == 28 && (b & 0xF8)) return FailAt(at, "string length out of range");
      len |= static_cast<std::uint32_t>(b & 0x7F) << shift;
      if (!(b & 0x80)) break;
    }
    if (len > Left()) return FailAt(at, "string longer than the rest of the file");
    // The text is a view into the input; nothing is copied.
    s = std::string_view(reinterpret_cast<const char*>(p_), len);
    p_ += len;
    return true;
  }
  // Kind 1 is a class, 2 an array and 3 a string, and `index` is the place in the matching pool.
  // `at` only serves the error offset.
  bool Register(std::int32_t id, std::uint8_t kind, std::uint32_t index, const std::uint8_t* at) {
    if (id == 0) return FailAt(at, "object id 0");
    if (!d_.ids.Insert(id, Target{kind, index}))
      return FailAt(at, "object id " + std::to_string(id) + " used twice");
    // Remembered as a fallback root. A class registers before its members are read but an array
    // after its items, so an object inside a leading array comes first.
    if (first_.kind == 0 && kind != 3) first_ = Target{kind, index};
    return true;
  }

  bool Primitive(std::uint8_t code, Val& v);
  // The runtime that writes these files refuses a date past 9999-12-31 23:59:59.9999999.
  static constexpr std::uint64_t kMaxDateTicks = 3155378975999999999ULL;
  // Only the bits under the mask count as ticks; the others cannot put a date out of range.
  static bool DateInRange(std::uint64_t raw) { return (raw & DateTime::kTickMask) <= kMaxDateTicks; }
  static std::string BadDate(std::uint64_t raw) {
    return "date past the year 9999 (ticks " + std::to_string(raw & DateTime::kTickMask) + ")";
  }
  static bool ValidPrim(std::uint8_t c) { return c >= 1 && c <= 16 && c != 4; }
  bool Library();
  bool StringRecord(Val& v);
  bool ClassRec(std::uint8_t rt, std::uint32_t& index);
  bool ArrayRec(std::uint8_t rt, std::uint32_t& index);
  bool Slot(std::uint8_t btype, std::uint8_t prim, Val& v, bool inArray);
  bool Items(ArrayRecord& a, std::uint8_t btype, std::uint8_t prim, std::uint64_t total);

  const std::uint8_t* base_;
  const std::uint8_t* p_;
  const std::uint8_t* end_;
  Doc& d_;
  Error& err_;
  bool failed_ = false;
  // Lowered again only on success, which is enough because a failure ends the parse.
  int depth_ = 0;
  // Slots that further arrays may still claim. A file of 1000 bytes starts with 1048576 + 16000 =
  // 1064576.
  std::uint64_t slotBudget_;
  // Serves as a set of the library ids seen; Run checks the classes against it at the end.
  std::unordered_map<std::int32_t, bool> libraries_;
  std::vector<Val> stack_;  // slots of the arrays being read
  Target first_;
};

// Bytes of each primitive type code; 0 for the ones of varying length (characters, decimals)
// and for codes that name no type.
constexpr std::uint8_t kPrimSize[17] = {0, 1, 1, 0, 0, 0, 8, 2, 4, 8, 1, 4, 8, 8, 2, 4, 8};

bool Parser::Primitive(std::uint8_t code, Val& v) {
  v.kind = VK::Prim;
  v.prim = code;
  // Cleared first, because a small type fills only the low bytes: a 2-byte -1 becomes 0xFFFF, and
  // the reader must cast to the right type to get the sign back.
  v.bits = 0;
  std::size_t n = code < 17 ? kPrimSize[code] : 0;
  if (n != 0) {
    if (!Need(n)) return false;
    std::memcpy(&v.bits, p_, n);
    // Checked before the position moves on, so that the reported offset is that of the date
    // itself.
    if (code == 13 && !DateInRange(v.bits)) return Fail(BadDate(v.bits));
    p_ += n;
    return true;
  }
  switch (code) {
    case 3: {  // one character as UTF-8
      std::uint8_t b;
      if (!Need(1)) return false;
      b = *p_;
      // The lead byte tells the length: 0xC3 >> 5 is 6, which means two bytes. A byte such as 0x80
      // cannot start a character and gives 0.
      n = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
      if (n == 0) return Fail("malformed character");
      if (!Need(n)) return false;
      v.kind = VK::Other;
      // For characters and decimals `bits` holds the offset in the file and not the value.
      v.bits = Pos();
      p_ += n;
      return true;
    }
    case 5: {  // decimal as text
      std::string_view s;
      v.kind = VK::Other;
      v.bits = Pos();
      return LPS(s);
    }
    default: return Fail("unknown primitive type " + std::to_string(code));
  }
}

// The name is read to get past it, but only the id is kept.
bool Parser::Library() {
  const std::uint8_t* at = p_;
  std::int32_t id;
  std::string_view name;
  if (!I32(id) || !LPS(name)) return false;
  if (!libraries_.emplace(id, true).second) return FailAt(at, "library id " + std::to_string(id) + " used twice");
  return true;
}

bool Parser::StringRecord(Val& v) {
  const std::uint8_t* at = p_;
  std::int32_t id;
  std::string_view s;
  if (!I32(id) || !LPS(s)) return false;
  auto index = static_cast<std::uint32_t>(d_.strings.size());
  d_.strings.push_back(s);
  if (!Register(id, 3, index, at)) return false;
  v.kind = VK::Str;
  v.a = index;
  return true;
}

// Reads an object after its type byte, hence p_ - 1 for its start. Type 1 borrows the layout of an
// earlier object, named by that object's id; types 4 and 5 bring their own, which is stored for
// later objects to share. The member values follow in layout order.
bool Parser::ClassRec(std::uint8_t rt, std::uint32_t& index) {
  const std::uint8_t* at = p_ - 1;
  if (++depth_ > kMaxNesting) return FailAt(at, "records nested too deeply");
  std::int32_t id;
  std::uint32_t metaIndex;
  if (rt == 1) {
    std::int32_t metaId;
    if (!I32(id) || !I32(metaId)) return false;
    const Target* t = d_.ids.Find(metaId);
    if (!t || t->kind != 1)
      return FailAt(at, "class id " + std::to_string(metaId) + " refers to no earlier class");
    metaIndex = d_.classes[t->index].meta;
  } else {
    Meta m;
    m.system = rt == 4;
    m.offset = static_cast<std::uint32_t>(at - base_);
    std::int32_t count;
    // A member takes at least two bytes, the length byte of an empty name and the type byte.
    if (!I32(id) || !LPS(m.name) || !Count(count, 2, "member count")) return false;
    m.first = static_cast<std::uint32_t>(d_.members.size());
    m.count = static_cast<std::uint32_t>(count);
    // Binder::MapFor stores member positions as 16-bit signed numbers, so a larger layout would
    // not fit.
    if (count > std::numeric_limits<std::int16_t>::max()) return FailAt(at, "too many members");
    d_.members.resize(d_.members.size() + static_cast<std::size_t>(count));
    MemberInfo* mi = d_.members.data() + m.first;
    for (std::int32_t i = 0; i < count; ++i)
      if (!LPS(mi[i].name)) return false;
    for (std::int32_t i = 0; i < count; ++i) {
      if (!U8(mi[i].btype)) return false;
      if (mi[i].btype > 7) return Fail("unknown member type " + std::to_string(mi[i].btype));
    }
    for (std::int32_t i = 0; i < count; ++i) {
      switch (mi[i].btype) {
        case 0:
        case 7:
          if (!U8(mi[i].prim)) return false;
          if (!ValidPrim(mi[i].prim)) return Fail("unknown primitive type " + std::to_string(mi[i].prim));
          break;
        case 3:
          if (!LPS(mi[i].cls)) return false;
          break;
        case 4:
          if (!LPS(mi[i].cls) || !I32(mi[i].lib)) return false;
          break;
        default: break;
      }
    }
    if (!m.system && !I32(m.lib)) return false;
    metaIndex = static_cast<std::uint32_t>(d_.metas.size());
    d_.metas.push_back(std::move(m));
  }
  const Meta& meta = d_.metas[metaIndex];
  // These are copied out, since reading the members may add layouts and move the vector that
  // `meta` points into.
  std::uint32_t count = meta.count;
  std::uint32_t first = meta.first;
  ClassRecord rec;
  rec.meta = metaIndex;
  rec.id = id;
  rec.offset = static_cast<std::uint32_t>(at - base_);
  rec.values = static_cast<std::uint32_t>(d_.values.size());
  index = static_cast<std::uint32_t>(d_.classes.size());
  d_.classes.push_back(rec);
  // Registered before the members are read, so that an object nested inside can already borrow
  // this layout by id.
  if (!Register(id, 1, index, at)) return false;
  // The whole block is claimed at once, so an object's values lie side by side and those of nested
  // objects come after them.
  d_.values.resize(d_.values.size() + count);
  for (std::uint32_t i = 0; i < count; ++i) {
    // By value: the pools may grow while the member is read.
    const std::uint8_t btype = d_.members[first + i].btype, prim = d_.members[first + i].prim;
    Val v;
    if (btype == 0) {
      // The common case inline: a number of fixed size.
      const std::size_t n = prim < 17 ? kPrimSize[prim] : 0;
      // Dates and truncated input go to Primitive, which does the range check and reports the
      // error.
      if (n != 0 && prim != 13 && Left() >= n) {
        v.kind = VK::Prim;
        v.prim = prim;
        v.bits = 0;
        std::memcpy(&v.bits, p_, n);
        p_ += n;
      } else if (!Primitive(prim, v)) {
        return false;
      }
    } else {
      if (!Slot(btype, prim, v, false)) return false;
      if (v.kind == VK::NullRun) return Fail("null run outside an array");
    }
    d_.values[rec.values + i] = v;
  }
  --depth_;
  return true;
}

// An array's slots may hold records that add values of their own, so they gather on a stack
// shared by all arrays (an array inside an item stacks above its parent's slots) and move to
// the document's values once the array is complete.
bool Parser::Items(ArrayRecord& a, std::uint8_t btype, std::uint8_t prim, std::uint64_t total) {
  const std::size_t mark = stack_.size();
  // Every slot takes at least a byte of the file.
  stack_.reserve(mark + static_cast<std::size_t>(std::min<std::uint64_t>(total, Left())));
  std::uint64_t filled = 0;
  while (filled < total) {
    Val v;
    if (!Slot(btype, prim, v, true)) return false;
    if (v.kind == VK::NullRun) {
      // Compared with what is still open, so `filled` can never pass `total`.
      if (v.a > total - filled) return Fail("null run past the end of its array");
      filled += v.a;
    } else {
      ++filled;
    }
    stack_.push_back(v);
  }
  a.values = static_cast<std::uint32_t>(d_.values.size());
  // A null run fills several slots but is one entry: an item followed by four nulls in one run
  // fills 5 slots with 2 entries, so this can be less than the array's length.
  a.nvalues = static_cast<std::uint32_t>(stack_.size() - mark);
  d_.values.insert(d_.values.end(), stack_.begin() + static_cast<std::ptrdiff_t>(mark), stack_.end());
  stack_.resize(mark);
  return true;
}

// Reads one of four array forms. Type 7 spells out kind, rank, lengths and item type, while 15, 16
// and 17 imply most of that. The branches all end in the same few variables, and from there items
// of a fixed size stay in the file, with only their offset noted, while items other than
// primitives go through Items.
bool Parser::ArrayRec(std::uint8_t rt, std::uint32_t& index) {
  const std::uint8_t* at = p_ - 1;
  if (++depth_ > kMaxNesting) return FailAt(at, "records nested too deeply");
  ArrayRecord a;
  a.offset = static_cast<std::uint32_t>(at - base_);
  std::int32_t length = 0;
  std::uint8_t btype = 0, prim = 0;
  std::uint64_t total = 0;
  if (rt == 7) {
    std::uint8_t kind;
    std::int32_t rank;
    if (!I32(a.id) || !U8(kind)) return false;
    if (kind > 5) return Fail("unknown array kind " + std::to_string(kind));
    if (!I32(rank)) return false;
    if (rank < 1 || rank > 32) return Fail("array rank " + std::to_string(rank));
    total = 1;
    for (std::int32_t r = 0; r < rank; ++r) {
      std::int32_t len;
      if (!Count(len, 0, "array length")) return false;
      total *= static_cast<std::uint64_t>(len);
      // Checked after each factor, so an oversized product is refused early: in a small file,
      // 100000 by 100000 fails at the second length.
      if (total > slotBudget_) return Fail("array larger than the file can hold");
      if (r == 0) length = len;
    }
    if (kind >= 3) {
      for (std::int32_t r = 0; r < rank; ++r) {
        std::int32_t lb;
        if (!I32(lb)) return false;
        if (lb != 0) a.simple = false;
      }
    }
    // An array stays simple only with one dimension, a lower bound of 0, and kind 0 or 3.
    if (rank != 1 || kind == 1 || kind == 2 || kind == 4 || kind == 5) a.simple = false;
    if (!U8(btype)) return false;
    if (btype > 7) return Fail("unknown item type " + std::to_string(btype));
    if (btype == 0 || btype == 7) {
      if (!U8(prim)) return false;
      if (!ValidPrim(prim)) return Fail("unknown primitive type " + std::to_string(prim));
    } else if (btype == 3) {
      if (!LPS(a.cls)) return false;
    } else if (btype == 4) {
      std::int32_t lib;
      if (!LPS(a.cls) || !I32(lib)) return false;
    }
    // For other arrays the length is the number of all items, so 3 by 4 gives 12, cut off at the
    // largest 32-bit signed number.
    if (!a.simple) length = static_cast<std::int32_t>(std::min<std::uint64_t>(total, 0x7FFFFFFF));
  } else if (rt == 15) {
    if (!I32(a.id) || !Count(length, 0, "array length") || !U8(prim)) return false;
    if (!ValidPrim(prim)) return Fail("unknown primitive type " + std::to_string(prim));
    total = static_cast<std::uint64_t>(length);
    btype = 0;
  } else {
    if (!I32(a.id) || !Count(length, 0, "array length")) return false;
    total = static_cast<std::uint64_t>(length);
    btype = rt == 16 ? 2 : 1;
  }
  if (total > slotBudget_) return FailAt(at, "array larger than the file can hold");
  // The budget is shared by all arrays of the file, so many small records with long null runs
  // cannot add up past it.
  slotBudget_ -= total;
  a.btype = btype;
  a.prim = prim;
  a.length = static_cast<std::uint32_t>(length);
  if (btype == 0) {
    const std::size_t size = prim < 17 ? kPrimSize[prim] : 0;
    if (size != 0) {
      // Dividing the bytes left avoids a product that could overflow.
      if (total > Left() / size) return Fail("array longer than the rest of the file");
      // These items are not passed through Primitive, so their dates are checked here.
      if (prim == 13)
        for (std::uint64_t i = 0; i < total; ++i) {
          std::uint64_t raw;
          std::memcpy(&raw, p_ + i * 8, 8);
          if (!DateInRange(raw)) return FailAt(p_ + i * 8, BadDate(raw));
        }
      a.raw = true;
      a.values = Pos();
      p_ += total * size;
    } else {
      for (std::uint64_t i = 0; i < total; ++i) {  // characters and decimals
        Val v;
        if (!Primitive(prim, v)) return false;
      }
      a.raw = true;
      a.values = 0;
    }
  } else if (!Items(a, btype, prim, total)) {
    return false;
  }
  // Taken only now, because arrays nested in the items have been added to the pool before this
  // one.
  index = static_cast<std::uint32_t>(d_.arrays.size());
  d_.arrays.push_back(a);
  if (!Register(a.id, 2, index, at)) return false;
  --depth_;
  return true;
}

// Reads one member or item. Type 0 is a bare primitive with no record byte; the others begin with
// a record type. The loop exists for library records, which may stand in front of a value without
// being one.
bool Parser::Slot(std::uint8_t btype, std::uint8_t prim, Val& v, bool inArray) {
  if (btype == 0) return Primitive(prim, v);
  for (;;) {
    const std::uint8_t* at = p_;
    std::uint8_t rt;
    if (!U8(rt)) return false;
    switch (rt) {
      case 12:
        if (!Library()) return false;
        continue;
      case 10:
        v.kind = VK::Null;
        return true;
      case 13:
      case 14: {
        if (!inArray) return FailAt(at, "null run outside an array");
        std::int32_t n = 0;
        if (rt == 13) {
          std::uint8_t b;
          if (!U8(b)) return false;
          n = b;
        } else if (!I32(n)) {
          return false;
        }
        // A run of zero would add an entry without filling a slot, and a negative one would turn
        // into a huge unsigned count.
        if (n <= 0) return FailAt(at, "empty null run");
        v.kind = VK::NullRun;
        v.a = static_cast<std::uint32_t>(n);
        return true;
      }
      case 9: {
        std::int32_t id;
        if (!I32(id)) return false;
        // Whether the id exists is not checked here; Binder finds out when it follows the
        // reference.
        v.kind = VK::Ref;
        v.a = static_cast<std::uint32_t>(id);
        return true;
      }
      case 6: return StringRecord(v);
      case 8: {
        std::uint8_t code;
        if (!U8(code)) return false;
        if (!ValidPrim(code)) return FailAt(at, "unknown primitive type " + std::to_string(code));
        return Primitive(code, v);
      }
      case 1:
      case 4:
      case 5: {
        std::uint32_t idx;
        if (!ClassRec(rt, idx)) return false;
        v.kind = VK::Obj;
        v.a = idx;
        return true;
      }
      case 7:
      case 15:
      case 16:
      case 17: {
        std::uint32_t idx;
        if (!ArrayRec(rt, idx)) return false;
        v.kind = VK::Arr;
        v.a = idx;
        return true;
      }
      default: return FailAt(at, "unexpected record type " + std::to_string(rt) + " in a value");
    }
  }
}

// Reads the header, then top-level records up to the end record, and last checks what is known
// only then: the libraries and the root.
bool Parser::Run() {
  // Room for the records a file of this size typically holds (each costs several bytes), so
  // that the tables rarely move while they fill.
  d_.values.reserve(Left() / 2);
  d_.classes.reserve(Left() / 24);
  d_.strings.reserve(Left() / 48);
  d_.arrays.reserve(Left() / 96);
  d_.ids.Reserve(Left());
  std::uint8_t rt;
  std::int32_t rootId, headerId, major, minor;
  if (!U8(rt)) return false;
  if (rt != 0) return FailAt(base_, "not a record graph file (no header)");
  if (!I32(rootId) || !I32(headerId) || !I32(major) || !I32(minor)) return false;
  // The version follows one type byte and two 4-byte ids, which puts it at offset 9.
  if (major != 1) return FailAt(base_ + 9, "unsupported format version " + std::to_string(major));
  for (;;) {
    const std::uint8_t* at = p_;
    if (!U8(rt)) return Fail("file ends before its end record");
    std::uint32_t idx;
    Val v;
    switch (rt) {
      // Bytes after the end record are not looked at.
      case 11: goto done;
      case 12:
        if (!Library()) return false;
        break;
      case 1:
      case 4:
      case 5:
        if (!ClassRec(rt, idx)) return false;
        break;
      case 6:
        if (!StringRecord(v)) return false;
        break;
      case 7:
      case 15:
      case 16:
      case 17:
        if (!ArrayRec(rt, idx)) return false;
        break;
      case 2:
      case 3: return FailAt(at, "records without member types are not supported");
      default: return FailAt(at, "unexpected record type " + std::to_string(rt));
    }
  }
done:
  // Every library a record names must be in the file.
  for (const Meta& m : d_.metas) {
    // Checked at the end and not while reading the class, so a library record may also come after
    // the class that names it.
    if (!m.system && !libraries_.count(m.lib))
      return FailAt(base_ + m.offset, "class " + std::string(m.name) + " names an unknown library");
    for (std::uint32_t i = 0; i < m.count; ++i) {
      const MemberInfo& mi = d_.members[m.first + i];
      if (mi.btype == 4 && !libraries_.count(mi.lib))
        return FailAt(base_ + m.offset, "member " + std::string(mi.name) + " names an unknown library");
    }
  }
  const Target* root = d_.ids.Find(rootId);
  // A root id that is absent or names a string gives way to the first object or array registered.
  if (root && root->kind != 3) d_.root = *root;
  else d_.root = first_;
  if (d_.root.kind == 0) return FailAt(base_ + 1, "the file holds no object");
  return true;
}

}  // namespace

// On failure `doc` may be partly filled, so use it only when this returns true; `error` then tells
// where reading stopped.
bool Parse(std::span<const std::uint8_t> bytes, std::string_view file, Doc& doc, Error& error) {
  doc.bytes = bytes;
  doc.file = std::string(file);
  error.file = std::string(file);
  Parser p(bytes, doc, error);
  return p.Run();
}

}  // namespace detail

// ---------------------------------------------------------------------------------------------
// Binder helpers

Binder::Binder(const detail::Doc& d) : d_(d), cache_(d.classes.size()) {
  error.file = d.file;
  // A file of 1000 bytes gets 67108864 + 64000 = 67172864 to spend through Charge.
  budget_ = (std::uint64_t{64} << 20) + 64 * static_cast<std::uint64_t>(d.bytes.size());
}

bool Binder::Fail(std::uint32_t offset, std::string message) {
  if (!failed) {
    failed = true;
    error.offset = offset;
    error.message = std::move(message);
  }
  return false;
}

// Call it before allocating. The comparison comes before the subtraction because the unsigned
// budget would wrap around, and a refused amount leaves the budget as it was.
bool Binder::Charge(std::uint64_t amount, std::uint32_t offset) {
  if (amount > budget_) return Fail(offset, "the file expands beyond the memory allowed for it");
  budget_ -= amount;
  return true;
}

// Builds text such as "member hp: System.Int32 expected, file has System.Single". A reference is
// named as just that, without looking up its target.
std::string Binder::Mismatch(std::string_view member, std::string_view expected,
                             const detail::Val& v) const {
  using detail::VK;
  std::string got;
  switch (v.kind) {
    case VK::Null: got = "null"; break;
    case VK::NullRun: got = "nulls"; break;
    case VK::Prim: got = std::string(detail::PrimName(v.prim)); break;
    case VK::Ref: got = "a reference"; break;
    case VK::Str: got = "a string"; break;
    case VK::Obj: got = std::string(d_.metas[d_.classes[v.a].meta].name); break;
    case VK::Arr: got = "an array"; break;
    case VK::Other: got = "a character or decimal"; break;
  }
  return "member " + std::string(member) + ": " + std::string(expected) + " expected, file has " + got;
}

// An object may stand in place or be referred to by id; either way the caller gets an index into
// the class pool. Null counts as a mismatch, so a caller that allows it must test for it first.
bool Binder::ClassOf(const detail::Val& v, std::uint32_t& classIndex, std::string_view member,
                     std::uint32_t offset) {
  using detail::VK;
  if (v.kind == VK::Obj) {
    classIndex = v.a;
    return true;
  }
  if (v.kind == VK::Ref) {
    const detail::Target* t = d_.ids.Find(static_cast<std::int32_t>(v.a));
    if (!t)
      return Fail(offset, "member " + std::string(member) + " refers to missing object " +
                              std::to_string(static_cast<std::int32_t>(v.a)));
    if (t->kind != 1) return Fail(offset, "member " + std::string(member) + " refers to a non-object");
    classIndex = t->index;
    return true;
  }
  return Fail(offset, Mismatch(member, "an object", v));
}

// Does for arrays what ClassOf does for objects, with null refused as well.
bool Binder::ArrayOf(const detail::Val& v, std::uint32_t& arrayIndex, std::string_view member,
                     std::uint32_t offset) {
  using detail::VK;
  if (v.kind == VK::Arr) {
    arrayIndex = v.a;
    return true;
  }
  if (v.kind == VK::Ref) {
    const detail::Target* t = d_.ids.Find(static_cast<std::int32_t>(v.a));
    if (!t || t->kind != 2) return Fail(offset, "member " + std::string(member) + " refers to no array");
    arrayIndex = t->index;
    return true;
  }
  return Fail(offset, Mismatch(member, "an array", v));
}

// Here null is a valid outcome, and `isNull` tells it apart from an empty string. The text is a
// view into the file's bytes.
bool Binder::StringOf(const detail::Val& v, std::string_view& s, bool& isNull,
                      std::string_view member, std::uint32_t offset) {
  using detail::VK;
  isNull = false;
  if (v.kind == VK::Null) {
    isNull = true;
    s = {};
    return true;
  }
  if (v.kind == VK::Str) {
    s = d_.strings[v.a];
    return true;
  }
  if (v.kind == VK::Ref) {
    const detail::Target* t = d_.ids.Find(static_cast<std::int32_t>(v.a));
    if (!t || t->kind != 3) return Fail(offset, "member " + std::string(member) + " refers to no string");
    s = d_.strings[t->index];
    return true;
  }
  return Fail(offset, Mismatch(member, "a string", v));
}

// Accepts an enumeration as a bare number or as an object whose single member is value__, in place
// or by reference.
bool Binder::EnumOf(const detail::Val& v, std::int64_t& out, std::string_view member,
                    std::uint32_t offset) {
  using detail::VK;
  const detail::Val* raw = &v;
  std::uint32_t ci = 0;
  if (v.kind == VK::Obj || v.kind == VK::Ref) {
    if (!ClassOf(v, ci, member, offset)) return false;
    const detail::Meta& m = d_.metas[d_.classes[ci].meta];
    if (m.count != 1 || d_.members[m.first].name != "value__")
      return Fail(d_.classes[ci].offset, "member " + std::string(member) + ": " +
                                             std::string(m.name) + " is not an enumeration");
    raw = &d_.values[d_.classes[ci].values];
  }
  if (raw->kind != VK::Prim)
    return Fail(offset, Mismatch(member, "an enumeration", *raw));
  // The cast to the stored type comes before the widening, so that the sign is right: the byte
  // 0xFF gives 255 for code 2 and -1 for code 10.
  switch (raw->prim) {
    case 2: out = static_cast<std::uint8_t>(raw->bits); return true;
    case 10: out = static_cast<std::int8_t>(raw->bits); return true;
    case 7: out = static_cast<std::int16_t>(raw->bits); return true;
    case 14: out = static_cast<std::uint16_t>(raw->bits); return true;
    case 8: out = static_cast<std::int32_t>(raw->bits); return true;
    case 15: out = static_cast<std::uint32_t>(raw->bits); return true;
    case 9:
    case 16: out = static_cast<std::int64_t>(raw->bits); return true;
    default: return Fail(offset, Mismatch(member, "an enumeration", *raw));
  }
}

// Gives, for each wanted name, the position of that member in the file's layout, or -1 if it has
// none. The result is kept with the layout under `key`, so objects of one layout search once; the
// same key must always come with the same names.
const std::vector<std::int16_t>& Binder::MapFor(const detail::Meta& meta, const void* key,
                                                const std::vector<detail::NameEntry>& names) {
  for (const auto& [k, map] : meta.maps)
    if (k == key) return map;
  std::vector<std::int16_t> map(names.size(), -1);
  const detail::MemberInfo* mi = d_.members.data() + meta.first;
  for (std::size_t i = 0; i < names.size(); ++i) {
    for (std::uint32_t j = 0; j < meta.count; ++j) {
      std::string_view n = mi[j].name;
      bool match = n == names[i].name;
      // A file may put the owner in front: "Base+hp" matches owner Base and name hp, 4 + 1 + 2 = 7
      // characters. The length is compared first, which keeps the index of the plus sign in range.
      if (!match && n.size() == names[i].owner.size() + 1 + names[i].name.size() &&
          n.substr(0, names[i].owner.size()) == names[i].owner && n[names[i].owner.size()] == '+' &&
          n.substr(names[i].owner.size() + 1) == names[i].name)
        match = true;
      if (match) {
        map[i] = static_cast<std::int16_t>(j);
        break;
      }
    }
  }
  meta.maps.emplace_back(key, std::move(map));
  return meta.maps.back().second;
}

// Compares the exact name, without the owner prefix that MapFor accepts, and returns null when the
// class has no such member.
const detail::Val* Binder::Member(std::uint32_t classIndex, std::string_view name,
                                  const detail::MemberInfo** info) const {
  const detail::ClassRecord& rec = d_.classes[classIndex];
  const detail::Meta& m = d_.metas[rec.meta];
  for (std::uint32_t j = 0; j < m.count; ++j) {
    if (d_.members[m.first + j].name == name) {
      if (info) *info = &d_.members[m.first + j];
      return &d_.values[rec.values + j];
    }
  }
  return nullptr;
}

// When an optional member is absent this succeeds and leaves `out` alone, so the caller sets the
// default beforehand.
bool Binder::IntMember(std::uint32_t classIndex, std::string_view name, std::int32_t& out,
                       bool required) {
  const detail::Val* v = Member(classIndex, name);
  if (!v) {
    if (!required) return true;
    return Fail(d_.classes[classIndex].offset, "collection without " + std::string(name));
  }
  if (v->kind != detail::VK::Prim || v->prim != 8)
    return Fail(d_.classes[classIndex].offset, Mismatch(name, "System.Int32", *v));
  out = static_cast<std::int32_t>(v->bits);
  return true;
}

// Only the start of the name is compared, because the name of a generic .NET collection goes on
// with its item types.
bool Binder::CheckCollection(std::uint32_t classIndex, std::string_view prefix) {
  std::string_view name = d_.metas[d_.classes[classIndex].meta].name;
  if (name.substr(0, prefix.size()) != prefix)
    return Fail(d_.classes[classIndex].offset,
                std::string(name) + " where a " + std::string(prefix) + " is expected");
  return true;
}

// ---------------------------------------------------------------------------------------------
// Dump and identities

bool Dumper::Seen(const void* key, const std::string& path) {
  // The first visit stores the path. A later one prints that path, as in "b.y = &a.x", and the
  // true result lets the caller stop there, which also ends cycles.
  auto [it, inserted] = seen_.try_emplace(key, path);
  if (inserted) return false;
  Line(path, "&" + it->second);
  return true;
}

void Dumper::Line(const std::string& path, std::string_view text) {
  out += path;
  // Text that starts with a colon follows the path after a space, without an equals sign.
  out += text.substr(0, 1) == ":" ? " " : " = ";
  out += text;
  out += '\n';
}

std::string Dumper::Hex(std::string_view bytes) {
  static const char* digits = "0123456789ABCDEF";
  std::string s;
  s.reserve(bytes.size() * 2);
  // The bytes are taken as unsigned, since a negative char would give a negative index into the
  // digits.
  for (unsigned char c : bytes) {
    s += digits[c >> 4];
    s += digits[c & 15];
  }
  return s;
}

// True only on the first visit, so a caller can stop at repeats; `found` keeps the order of first
// visits.
bool IdentityCollector::Visit(const void* key) {
  if (!seen_.emplace(key, true).second) return false;
  found.push_back(key);
  return true;
}

}  // namespace engine::serial
