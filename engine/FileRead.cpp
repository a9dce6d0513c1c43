/*
 * Reads a whole file under a size limit and turns a failure into an empty optional with a reason.
 * ReadFileChecked and ReadTextChecked differ only in the buffer they pass to readInto, which runs
 * CheckFileSize, tells the test observer and then reads. Failures there go through `fail`, so the
 * developer log and the caller's `why` get the same text, while CheckFileSize called on its own
 * does not log.
 */
#include "engine/FileRead.h"

#include <fstream>
#include <new>
#include <stdexcept>
#include <system_error>

#include "engine/DevLog.h"

namespace engine {
namespace {

std::function<void(const std::filesystem::path&)>& readObserver() {
  static std::function<void(const std::filesystem::path&)> observer;
  return observer;
}

bool fail(std::string* why, std::string reason) {
  // Logged first, because the move below leaves `reason` without a dependable value.
  DevLog::Error(reason);
  if (why) *why = std::move(reason);
  return false;
}

// Reads into `out` (a std::string or a byte vector) at most `limit` bytes. The size is taken
// before the read, and the read stops at the limit too, so a file that grows meanwhile
// cannot make it allocate more.
template <class Buffer>
bool readInto(const std::filesystem::path& file, std::uintmax_t limit, Buffer& out, std::string* why) {
  std::string reason;
  if (!CheckFileSize(file, limit, &reason)) return fail(why, reason);
  // An empty std::function throws when called, so it is tested first; normally no observer is set.
  if (readObserver()) readObserver()(file);
  try {
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(file, ec);
    if (ec) return fail(why, "cannot read " + file.string() + ": " + ec.message());
    std::ifstream in(file, std::ios::binary);
    if (!in) return fail(why, "cannot open " + file.string());
    out.clear();
    out.resize(static_cast<std::size_t>(size));
    in.read(reinterpret_cast<char*>(out.data()), static_cast<std::streamsize>(size));
    const std::size_t got = static_cast<std::size_t>(in.gcount());
    // Only a real read error sets bad(). Reaching the end early sets the eof and fail bits instead
    // and is handled by the resize below.
    if (in.bad()) return fail(why, "cannot read " + file.string() + " at byte " + std::to_string(got));
    // A file that shrank after its size was taken gives fewer bytes, and this cuts off the
    // zero-filled rest.
    out.resize(got);
    // A file that grew after its size was taken: the rest, up to the limit.
    char chunk[64 * 1024];
    // After a full first read the stream is still good, and peek tells whether more bytes have
    // appeared. A short read has already failed the stream, which skips the loop.
    while (in && in.peek() != std::char_traits<char>::eof()) {
      in.read(chunk, sizeof chunk);
      const std::size_t n = static_cast<std::size_t>(in.gcount());
      // Tested before the chunk is added: with a limit of 100 and 90 bytes held, 20 more would
      // make 110, and the read is refused.
      if (out.size() + n > limit)
        return fail(why, file.string() + " grew past the limit of " + std::to_string(limit) +
                             " bytes while it was read; not read");
      out.insert(out.end(), reinterpret_cast<const typename Buffer::value_type*>(chunk),
                 reinterpret_cast<const typename Buffer::value_type*>(chunk) + n);
    }
    if (in.bad()) return fail(why, "cannot read " + file.string() + " at byte " + std::to_string(out.size()));
    return true;
  } catch (const std::bad_alloc&) {
    // Gives the memory back before `fail` runs, since building and logging the message needs some
    // too.
    out = Buffer{};
    return fail(why, file.string() + " is unreadable: not enough memory to hold it");
  } catch (const std::length_error&) {
    out = Buffer{};
    return fail(why, file.string() + " is unreadable: too large to hold in memory");
  }
}

}  // namespace

void SetFileReadObserverForTesting(std::function<void(const std::filesystem::path&)> observer) {
  readObserver() = std::move(observer);
}

bool CheckFileSize(const std::filesystem::path& file, std::uintmax_t limit, std::string* why) {
  std::error_code ec;
  // One status answers both questions below. It follows symbolic links, so a link to a regular
  // file passes.
  const auto status = std::filesystem::status(file, ec);
  if (ec || !std::filesystem::exists(status)) {
    if (why) *why = "missing file " + file.string();
    return false;
  }
  // A folder, pipe or device has no fixed content size to hold against the limit, and opening a
  // pipe could block.
  if (!std::filesystem::is_regular_file(status)) {
    if (why) *why = file.string() + " is not a regular file; not read";
    return false;
  }
  const std::uintmax_t size = std::filesystem::file_size(file, ec);
  if (ec) {
    if (why) *why = "cannot read " + file.string() + ": " + ec.message();
    return false;
  }
  // A file of exactly `limit` bytes is still accepted.
  if (size > limit) {
    if (why)
      *why = file.string() + " is " + std::to_string(size) + " bytes, over the limit of " + std::to_string(limit) +
             " bytes; not read";
    return false;
  }
  return true;
}

std::optional<std::vector<std::uint8_t>> ReadFileChecked(const std::filesystem::path& file, std::uintmax_t limit,
                                                         std::string* why) {
  std::vector<std::uint8_t> bytes;
  // Part of a file does not reach the caller: a failure gives nullopt, while an empty file gives
  // an empty vector.
  if (!readInto(file, limit, bytes, why)) return std::nullopt;
  return bytes;
}

std::optional<std::string> ReadTextChecked(const std::filesystem::path& file, std::uintmax_t limit,
                                           std::string* why) {
  std::string text;
  if (!readInto(file, limit, text, why)) return std::nullopt;
  return text;
}

}  // namespace engine
