/*
 * Turns one change into bytes and back. Encoding writes tagged sections and leaves out those with
 * nothing in them, so an empty change becomes no bytes at all. Decoding takes sections in whatever
 * order they come until the bytes run out. Both directions rely on the same tags and the same
 * layout of counted texts, so an edit to one has to be matched in the other. Decoding is all or
 * nothing: the first bad count, tag, kind or colour index discards the whole change.
 */
#include "catalog/journal/CatalogChange.h"

#include "platform/base/ByteReader.h"
#include "platform/base/ByteWriter.h"

namespace catalog {
namespace {

// Section tags: records taken out, records filed, a pick list's texts, the colours.
enum Tag : std::uint8_t { kRemoved = 'R', kFiled = 'F', kList = 'L', kColours = 'C' };

// Four bytes of length, then the text with no terminator: "Poe" takes seven bytes, an empty text
// four.
void writeLong(platform::ByteWriter& out, std::string_view text) {
  out.i32(static_cast<std::int32_t>(text.size()));
  out.bytes(text);
}

void writeTexts(platform::ByteWriter& out, const std::vector<std::string>& texts) {
  out.i32(static_cast<std::int32_t>(texts.size()));
  for (const std::string& text : texts) writeLong(out, text);
}

bool readTexts(platform::ByteReader& in, std::vector<std::string>& texts) {
  // Once the count is read, remaining() covers only what follows it. With 11 bytes left, 11 / 4
  // gives 2, so a count of 3 is refused before any text is read.
  const std::int32_t count = in.i32();
  // Every text takes at least its length's four bytes: a count the bytes cannot hold is damage.
  if (count < 0 || static_cast<std::size_t>(count) > in.remaining() / 4) return false;
  for (std::int32_t i = 0; i < count && in.ok(); ++i) {
    const std::int32_t length = in.i32();
    if (length < 0) return false;
    texts.emplace_back(in.bytes(static_cast<std::size_t>(length)));
  }
  return in.ok();
}

}  // namespace

bool CatalogChange::empty() const {
  if (!removed.empty() || !filed.empty() || colours) return false;
  for (const ListChange& list : lists)
    if (!list.empty()) return false;
  return true;
}

std::string encodeChange(const CatalogChange& change) {
  platform::MemorySink sink;
  {
    // The writer lives only inside this block, so it is gone before the sink's bytes are taken for
    // the result.
    platform::ByteWriter out(sink);
    if (!change.removed.empty()) {
      out.u8(kRemoved);
      writeTexts(out, change.removed);
    }
    if (!change.filed.empty()) {
      out.u8(kFiled);
      writeTexts(out, change.filed);
    }
    for (const ListKind kind : kListKinds) {
      const ListChange& list = change.lists[static_cast<std::size_t>(slotOf(kind))];
      if (list.empty()) continue;
      out.u8(kList);
      // The kind goes out as its enum value and decodeChange finds the slot as that value less 1.
      // slotOf has to agree with this, or texts come back under another list.
      out.u8(static_cast<std::uint8_t>(kind));
      writeTexts(out, list.added);
      writeTexts(out, list.removed);
    }
    if (change.colours) {
      out.u8(kColours);
      for (const std::int32_t index : *change.colours) out.i32(index);
    }
    (void)out.flush();  // a memory sink takes everything
  }
  return {sink.bytes().begin(), sink.bytes().end()};
}

std::optional<CatalogChange> decodeChange(std::string_view bytes) {
  platform::ByteReader in({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
  CatalogChange change;
  // No bytes give an empty change, not nullopt. A repeated text section adds to the texts already
  // read; a repeated colour section replaces the scheme.
  while (in.remaining() > 0) {
    switch (in.u8()) {
      case kRemoved:
        if (!readTexts(in, change.removed)) return std::nullopt;
        break;
      case kFiled:
        if (!readTexts(in, change.filed)) return std::nullopt;
        break;
      case kList: {
        const int kind = in.u8();
        // Tested before it becomes an index: with four lists, 0 and 5 are refused and 4 gives slot
        // 3.
        if (kind < 1 || kind > kListKindCount) return std::nullopt;
        ListChange& list = change.lists[static_cast<std::size_t>(kind - 1)];
        if (!readTexts(in, list.added) || !readTexts(in, list.removed)) return std::nullopt;
        break;
      }
      case kColours: {
        ColorScheme scheme{};
        // The section has no count of its own; its length is that of ColorScheme, so changing that
        // size makes stored changes unreadable.
        for (std::int32_t& index : scheme) {
          index = in.i32();
          if (index < 0 || index >= kPaletteSize) return std::nullopt;
        }
        if (!in.ok()) return std::nullopt;
        change.colours = scheme;
        break;
      }
      default:
        return std::nullopt;
    }
  }
  return change;
}

}  // namespace catalog
