/*
 * Writes a zip archive in one pass. AddEntry collects a DeflateStream, writes a local header and
 * the deflated bytes through the SafeFileWriter, and records each entry's crc, sizes and offset in
 * directory_. Commit then builds the central directory and end record from that list and commits
 * the file. offset_ counts the bytes written so far, so it gives each entry's offset and, at the
 * end, the directory's start. Every failure goes through Fail, which keeps the first message,
 * discards the file and closes the writer, so later AddEntry and Commit calls return false.
 */
#include "io/xlsx/container/zip_writer.h"

namespace tablyx {

namespace {

constexpr uint16_t kVersionNeeded = 20;              // deflate
constexpr uint16_t kVersionMadeBy = (3 << 8) | 20;   // Unix, so the mode below counts
// The Unix mode sits in the high 16 bits of the external attributes: file-type bits for a regular
// file plus rw-r--r--. It is meaningful only because kVersionMadeBy names Unix.
constexpr uint32_t kRegularFile0644 = 0100644u << 16;
constexpr uint16_t kMethodDeflate = 8;
constexpr uint16_t kFlagUtf8Name = 1 << 11;
// The date is a constant and no clock is read, so entry timestamps do not depend on when the file
// is saved.
constexpr uint16_t kDosDate1980 = (0 << 9) | (1 << 5) | 1;  // 1980-01-01, 00:00
// The largest value a 32-bit size or offset field holds. No ZIP64 records are written, so anything
// larger fails the save.
constexpr uint64_t kZip32Limit = 0xFFFFFFFFu;

// Zip fields are little-endian: 0x0102 is written as the byte 0x02, then 0x01.
void Put16(std::string& out, uint16_t v) {
  out.push_back(static_cast<char>(v & 0xff));
  out.push_back(static_cast<char>(v >> 8));
}
void Put32(std::string& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
}

// Bit 11 marks the name as UTF-8. It is set only when some byte is 0x80 or above, so ASCII names
// keep flags 0.
uint16_t NameFlags(std::string_view name) {
  for (unsigned char c : name)
    if (c >= 0x80) return kFlagUtf8Name;
  return 0;
}

}  // namespace

bool ZipWriter::Fail(std::string message) {
  if (!failed_) {
    failed_ = true;
    error_ = std::move(message);
  }
  file_.Discard();
  open_ = false;
  return false;
}

bool ZipWriter::Open(const std::string& path) {
  path_ = path;
  std::string error;
  if (!file_.Open(path, &error)) return Fail(error);
  open_ = true;
  return true;
}

bool ZipWriter::AddEntry(std::string_view name, std::string_view data) {
  DeflateStream stream(pool_);
  stream.Append(data);
  return AddEntry(name, stream);
}

bool ZipWriter::AddEntry(std::string_view name, DeflateStream& stream) {
  if (!open_) return false;
  // Crc, Size and CompressedSize are read only after Collect has succeeded.
  if (!stream.Collect()) return Fail("Die Datei „" + path_ + "“ kann nicht geschrieben werden: zlib.");
  // Checked before anything is written: offset_ becomes this entry's offset, the directory takes
  // at most 65535 entries, and the name length must fit its 16-bit field. After this check the
  // casts below cannot truncate.
  if (stream.Size() > kZip32Limit || stream.CompressedSize() > kZip32Limit || offset_ > kZip32Limit ||
      directory_.size() >= 0xFFFF || name.size() > 0xFFFF)
    return Fail("Die Datei „" + path_ + "“ kann nicht geschrieben werden: die Arbeitsmappe ist zu groß.");
  DirectoryEntry entry{std::string(name), stream.Crc(), static_cast<uint32_t>(stream.CompressedSize()),
                       static_cast<uint32_t>(stream.Size()), static_cast<uint32_t>(offset_)};
  std::string header;
  // Local file header. The crc and sizes are already known here and are repeated in the central
  // directory, so no data descriptor follows the data.
  Put32(header, 0x04034b50);
  Put16(header, kVersionNeeded);
  Put16(header, NameFlags(name));
  Put16(header, kMethodDeflate);
  Put16(header, 0);  // time
  Put16(header, kDosDate1980);
  Put32(header, entry.crc);
  Put32(header, entry.compressedSize);
  Put32(header, entry.size);
  Put16(header, static_cast<uint16_t>(name.size()));
  Put16(header, 0);  // extra field
  header.append(name);
  file_.Append(header);
  for (std::string_view piece : stream.Pieces()) file_.Append(piece);
  // The fixed part of a local header is 30 bytes, so a 9-byte name gives a 39-byte header plus the
  // compressed data.
  offset_ += header.size() + stream.CompressedSize();
  directory_.push_back(std::move(entry));
  return true;
}

bool ZipWriter::Commit() {
  if (!open_) return Fail("Die Datei „" + path_ + "“ kann nicht geschrieben werden.");
  // The last entry may have pushed offset_ past 32 bits, but the directory's offset must still
  // fit.
  if (offset_ > kZip32Limit)
    return Fail("Die Datei „" + path_ + "“ kann nicht geschrieben werden: die Arbeitsmappe ist zu groß.");
  std::string central;
  for (const DirectoryEntry& entry : directory_) {
    // One central directory record for each entry, in the order the entries were added.
    Put32(central, 0x02014b50);
    Put16(central, kVersionMadeBy);
    Put16(central, kVersionNeeded);
    Put16(central, NameFlags(entry.name));
    Put16(central, kMethodDeflate);
    Put16(central, 0);
    Put16(central, kDosDate1980);
    Put32(central, entry.crc);
    Put32(central, entry.compressedSize);
    Put32(central, entry.size);
    Put16(central, static_cast<uint16_t>(entry.name.size()));
    Put16(central, 0);  // extra field
    Put16(central, 0);  // comment
    Put16(central, 0);  // disk
    Put16(central, 0);  // internal attributes
    Put32(central, kRegularFile0644);
    Put32(central, entry.offset);
    central.append(entry.name);
  }
  // The directory's own size must fit as well, since the end record stores it next to the offset.
  if (offset_ + central.size() > kZip32Limit)
    return Fail("Die Datei „" + path_ + "“ kann nicht geschrieben werden: die Arbeitsmappe ist zu groß.");
  // Taken before the end record is appended to the same buffer.
  const uint32_t centralSize = static_cast<uint32_t>(central.size());
  // End record: both disk numbers are 0, and the entry count is written twice, once for this disk
  // and once in total.
  Put32(central, 0x06054b50);
  Put16(central, 0);
  Put16(central, 0);
  Put16(central, static_cast<uint16_t>(directory_.size()));
  Put16(central, static_cast<uint16_t>(directory_.size()));
  Put32(central, centralSize);
  Put32(central, static_cast<uint32_t>(offset_));
  Put16(central, 0);  // comment
  file_.Append(central);
  // From here on the writer takes no more entries, whether or not the commit succeeds.
  open_ = false;
  std::string error;
  if (!file_.Commit(&error)) return Fail(error);
  return true;
}

}  // namespace tablyx
