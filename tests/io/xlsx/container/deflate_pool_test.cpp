/*
 * Tests that DeflateStream, fed through a DeflatePool, produces one raw deflate stream whose bytes
 * do not depend on the pool's thread count or on how the input is split across Append calls.
 * Compress drives a stream to completion and checks the sizes it reports. Inflate decodes the
 * result with zlib to prove it is valid.
 */
#include "io/xlsx/container/deflate_pool.h"

#include <gtest/gtest.h>
#include <zlib.h>

namespace tablyx {
namespace {

// Collect runs before Size, Pieces, CompressedSize and Crc are read; the output is the
// concatenation of Pieces in order.
std::string Compress(std::string_view data, int threads, size_t portion, uint32_t* crc = nullptr) {
  DeflatePool pool(threads);
  DeflateStream stream(pool);
  for (size_t at = 0; at < data.size(); at += portion) stream.Append(data.substr(at, portion));
  EXPECT_TRUE(stream.Collect());
  EXPECT_EQ(stream.Size(), data.size());
  std::string out;
  for (std::string_view piece : stream.Pieces()) out.append(piece);
  EXPECT_EQ(out.size(), stream.CompressedSize());
  if (crc) *crc = stream.Crc();
  return out;
}

std::string Inflate(const std::string& compressed, size_t size) {
  z_stream z{};
  // Negative window bits select raw deflate without a zlib header or trailer.
  inflateInit2(&z, -MAX_WBITS);
  // One spare byte lets output longer than expected show up in the comparison, instead of inflate
  // stopping at exactly size.
  std::string out(size + 1, '\0');
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(compressed.data()));
  z.avail_in = static_cast<uInt>(compressed.size());
  z.next_out = reinterpret_cast<Bytef*>(out.data());
  z.avail_out = static_cast<uInt>(out.size());
  int result = inflate(&z, Z_FINISH);
  EXPECT_EQ(result, Z_STREAM_END);
  out.resize(z.total_out);
  inflateEnd(&z);
  return out;
}

// The bytes written never depend on the number of threads or on how the part
// was handed over, and they inflate to the part.
TEST(DeflatePool, GivesTheSameStreamWhateverTheThreads) {
  std::string data;
  unsigned seed = 7;
  // More than three pieces of data, so the stream spans several pieces and ends with an odd
  // remainder.
  while (data.size() < 3 * DeflateStream::kPieceSize + 12345) {
    seed = seed * 1103515245u + 12345u;
    data += "      <c r=\"A" + std::to_string(seed % 100000) + "\" s=\"1\" t=\"n\">\r\n";
  }
  uint32_t crc = 0;
  // Zero threads and a single Append give the reference stream. Its CRC must equal zlib's crc32 of
  // the input.
  const std::string reference = Compress(data, 0, data.size(), &crc);
  EXPECT_EQ(crc, crc32(0, reinterpret_cast<const Bytef*>(data.data()), static_cast<uInt>(data.size())));
  EXPECT_LT(reference.size(), data.size() / 4);
  EXPECT_EQ(Inflate(reference, data.size()), data);
  EXPECT_EQ(Compress(data, 3, 1000), reference);
  EXPECT_EQ(Compress(data, 1, DeflateStream::kPieceSize), reference);
  EXPECT_EQ(Compress(data, 2, 3 * DeflateStream::kPieceSize + 1), reference);

  // A part of exactly one piece, and an empty part.
  std::string one = data.substr(0, DeflateStream::kPieceSize);
  EXPECT_EQ(Inflate(Compress(one, 2, 4096), one.size()), one);
  EXPECT_EQ(Inflate(Compress("", 2, 1), 0), "");
}

}  // namespace
}  // namespace tablyx
