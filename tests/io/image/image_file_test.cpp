/*
 * Checks that ReadImageFile returns the base name, the decoded size and the raw bytes unchanged,
 * and gives nothing for a file that is no image, a missing path or a folder.
 */
#include "io/image/image_file.h"

#include <gtest/gtest.h>

#include "tests/io/image/test_images.h"
#include "tests/io/temp_dir.h"

namespace tablyx {
namespace {

TEST(ImageFile, ReadsAndDecodesReadableImageFilesOnly) {
  TempDir dir;
  const std::string png = testing::MakePng(4, 3);
  // The upper-case extension of "Foto.PNG" is kept in the name.
  std::optional<ImageFile> file = ReadImageFile(dir.Write("Foto.PNG", png));
  ASSERT_TRUE(file);
  EXPECT_EQ(file->name, "Foto.PNG");
  EXPECT_EQ(file->image.width, 4);
  EXPECT_EQ(file->image.height, 3);
  EXPECT_EQ(std::string(file->bytes.begin(), file->bytes.end()), png);
  EXPECT_FALSE(ReadImageFile(dir.Write("text.png", "no image")));
  EXPECT_FALSE(ReadImageFile(dir.File("missing.png")));
  EXPECT_FALSE(ReadImageFile(dir.Path()));
}

}  // namespace
}  // namespace tablyx
