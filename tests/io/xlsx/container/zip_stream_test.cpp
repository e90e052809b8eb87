/*
 * Tests StreamEntries, which walks a ZIP archive held in memory and hands each selected entry to
 * an EntrySink. Collect records the order of entries, whether each ended complete, and the bytes
 * delivered. Walk wraps the archive in an ArchiveSource with a per-part size limit and selects
 * every entry. The tests check that a part over the limit stops the walk and is reported as
 * damage, and that an archive missing its end delivers nothing.
 */
#include "io/xlsx/container/zip_stream.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/io/xlsx/zip_builder.h"

namespace tablyx {
namespace {

class Collect : public EntrySink {
 public:
  // Names and endings go into one string, so a single comparison checks both order and
  // completeness.
  void BeginEntry(std::string_view name) override { names += std::string(name) + "|"; }
  void EntryData(const char*, size_t size) override { bytes += size; }
  void EndEntry(bool complete) override { names += complete ? "ok|" : "cut|"; }
  std::string names;
  size_t bytes = 0;
};

ArchiveStatus Walk(const std::string& zip, uint64_t limit, Collect& sink, PartDamage& damage) {
  ArchiveSource source;
  source.data = zip.data();
  source.size = zip.size();
  source.maxPartBytes = limit;
  return StreamEntries(source, [](std::string_view) { return true; }, sink, &damage);
}

TEST(StreamEntriesTest, APartBeyondTheGuardStopsTheWalkAsDamage) {
  // The guard scaled down: the same code stops a part of gigabytes.
  std::string zip = testing::BuildZip({{"a.xml", std::string(1000, 'a')},
                                       {"big.xml", std::string(3u << 20, ' ')},
                                       {"after.xml", "x"}});
  Collect whole;
  PartDamage none;
  // With the real guard, all three parts pass and no damage is recorded.
  EXPECT_EQ(Walk(zip, kMaxPartBytes, whole, none), ArchiveStatus::kOk);
  EXPECT_EQ(whole.names, "a.xml|ok|big.xml|ok|after.xml|ok|");
  EXPECT_FALSE(none);

  Collect guarded;
  PartDamage damage;
  EXPECT_EQ(Walk(zip, 1u << 20, guarded, damage), ArchiveStatus::kDamaged);
  EXPECT_EQ(guarded.names, "a.xml|ok|big.xml|cut|");
  // The cut part may deliver up to the limit before it stops, on top of the first part's 1000
  // bytes.
  EXPECT_LE(guarded.bytes, 1000u + (1u << 20));
  EXPECT_EQ(damage.kind, DamageKind::kTooLarge);
  EXPECT_EQ(damage.part, "big.xml");
  EXPECT_EQ(DamageMessage("m.xlsx", damage),
            "Die Datei „m.xlsx“ kann nicht gelesen werden: Sie ist beschädigt, der Teil „big.xml“ ist entpackt zu "
            "groß.");
}

TEST(StreamEntriesTest, AnArchiveWithoutItsEndDeliversNothing) {
  std::string zip = testing::BuildZip({{"a.xml", "<a/>"}, {"b.xml", "<b/>"}});
  // Dropping one byte, the 22 bytes of an end record without a comment, or half the archive each
  // leaves no readable end.
  for (size_t keep : {zip.size() - 1, zip.size() - 22, zip.size() / 2}) {
    Collect sink;
    PartDamage damage;
    EXPECT_EQ(Walk(zip.substr(0, keep), kMaxPartBytes, sink, damage), ArchiveStatus::kDamaged) << keep;
    EXPECT_EQ(sink.names, "") << keep;
    EXPECT_EQ(damage.kind, DamageKind::kTruncated) << keep;
  }
  // Bytes after the end record, as some tools append them, do no harm.
  Collect sink;
  PartDamage damage;
  EXPECT_EQ(Walk(zip + "trailing", kMaxPartBytes, sink, damage), ArchiveStatus::kOk);
}

}  // namespace
}  // namespace tablyx
