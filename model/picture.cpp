#include "model/picture.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cmath>

#include "io/image/image_decoder.h"
#include "model/cell.h"
#include "model/row.h"
#include "model/sheet.h"

namespace tablyx {

namespace {

constexpr int kColumnHeaderHeight = 18;

int32_t ColumnOf(const PictureAnchor& anchor) { return anchor.cell ? anchor.cell->GetColumn() : 0; }
int32_t RowOf(const PictureAnchor& anchor) { return anchor.cell ? anchor.cell->GetRow() : 1; }

bool ReadWholeFile(const std::string& path, std::vector<unsigned char>& bytes) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat info;
  // No image the decoders accept comes near a gigabyte.
  bool ok = fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size < (int64_t{1} << 30);
  if (ok) bytes.reserve(static_cast<size_t>(info.st_size));
  unsigned char buffer[1 << 16];
  while (ok) {
    ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      ok = n == 0;
      break;
    }
    bytes.insert(bytes.end(), buffer, buffer + n);
  }
  ::close(fd);
  return ok;
}

std::string FileNamePart(const std::string& path) {
  size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

std::unique_ptr<Picture> Picture::FromFile(const std::string& path, Sheet& sheet, int canvasWidth, int canvasHeight) {
  std::vector<unsigned char> bytes;
  if (!ReadWholeFile(path, bytes)) return nullptr;
  return FromData(std::move(bytes), FileNamePart(path), sheet, canvasWidth, canvasHeight);
}

std::unique_ptr<Picture> Picture::FromData(std::vector<unsigned char> bytes, std::string fileName, Sheet& sheet,
                                           int canvasWidth, int canvasHeight) {
  auto image = DecodeImage(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
  if (!image) return nullptr;
  auto picture = std::make_unique<Picture>();
  picture->imageWidth = image->width;
  picture->imageHeight = image->height;
  picture->pixels = std::move(image->pixels);

  // Shrunk to fit the visible cell area, never enlarged.
  const double aw = static_cast<double>(canvasWidth) - sheet.GetHeaderWidth();
  const double ah = static_cast<double>(canvasHeight) - kColumnHeaderHeight;
  const double w = picture->imageWidth, h = picture->imageHeight;
  const double scale = h * aw <= w * ah ? aw / w : ah / h;
  if (scale < 1) {
    // A canvas smaller than its headers leaves no area; the picture keeps a pixel.
    picture->width = std::max(1, static_cast<int>(std::lround(std::max(0.0, w * scale))));
    picture->height = std::max(1, static_cast<int>(std::lround(std::max(0.0, h * scale))));
  } else {
    picture->width = picture->imageWidth;
    picture->height = picture->imageHeight;
  }

  const int32_t top = sheet.GetTopRow();
  const int32_t left = sheet.GetLeftColumn();
  picture->from = {&sheet.GetRow(top).GetCell(left), 0, 0};
  int32_t column = left;
  int64_t rest = picture->width;
  while (column < INT32_MAX && rest > sheet.GetColumnWidth(column)) rest -= sheet.GetColumnWidth(column++);
  int32_t row = top;
  int64_t restY = picture->height;
  while (row < INT32_MAX && restY > sheet.GetRow(row).GetHeight()) restY -= sheet.GetRow(row++).GetHeight();
  picture->to = {&sheet.GetRow(row).GetCell(column), static_cast<int>(rest), static_cast<int>(restY)};

  picture->data = std::move(bytes);
  picture->fileName = std::move(fileName);
  return picture;
}

bool Picture::Contains(int32_t column, int32_t row, int dx, int dy) const {
  const int32_t fromColumn = ColumnOf(from), toColumn = ColumnOf(to);
  const int32_t fromRow = RowOf(from), toRow = RowOf(to);
  return (column > fromColumn || (column == fromColumn && dx >= from.dx)) &&
         (column < toColumn || (column == toColumn && dx <= to.dx)) &&
         (row > fromRow || (row == fromRow && dy >= from.dy)) && (row < toRow || (row == toRow && dy <= to.dy));
}

void Picture::MoveAnchor(PictureAnchor& anchor, int& deltaX, int& deltaY, Sheet& sheet) {
  int32_t column = ColumnOf(anchor);
  int32_t row = RowOf(anchor);
  int64_t dx = int64_t{anchor.dx} + deltaX;
  int64_t dy = int64_t{anchor.dy} + deltaY;
  auto moveTo = [&] { anchor.cell = &sheet.GetRow(row).GetCell(column); };

  while (dx > sheet.GetColumnWidth(column)) {
    if (column == INT32_MAX) {
      dx = sheet.GetColumnWidth(column);
      break;
    }
    dx -= sheet.GetColumnWidth(column);
    ++column;
    moveTo();
  }
  while (dx < 0) {
    if (column <= 0) {
      deltaX = static_cast<int>(deltaX - dx);
      dx = 0;
      break;
    }
    --column;
    dx += sheet.GetColumnWidth(column);
    moveTo();
  }
  while (dy > sheet.GetRowHeight(row)) {
    if (row == INT32_MAX) {
      dy = sheet.GetRowHeight(row);
      break;
    }
    dy -= sheet.GetRowHeight(row);
    ++row;
    moveTo();
  }
  while (dy < 0) {
    if (row <= 1) {
      deltaY = static_cast<int>(deltaY - dy);
      dy = 0;
      break;
    }
    --row;
    dy += sheet.GetRowHeight(row);
    moveTo();
  }
  if (!anchor.cell) moveTo();
  anchor.dx = static_cast<int>(dx);
  anchor.dy = static_cast<int>(dy);
}

void Picture::Move(int ex, int ey, Sheet& sheet) {
  MoveAnchor(from, ex, ey, sheet);
  MoveAnchor(to, ex, ey, sheet);
}

void Picture::Resize(int ew, int eh, Sheet& sheet) {
  const int64_t newWidth = int64_t{width} + ew;
  if (newWidth <= 0) {
    ew = 1 - width;
    width = 1;
  } else if (newWidth > INT_MAX) {
    ew = INT_MAX - width;
    width = INT_MAX;
  } else {
    width = static_cast<int>(newWidth);
  }
  const int64_t newHeight = int64_t{height} + eh;
  if (newHeight <= 0) {
    eh = 1 - height;
    height = 1;
  } else if (newHeight > INT_MAX) {
    eh = INT_MAX - height;
    height = INT_MAX;
  } else {
    height = static_cast<int>(newHeight);
  }
  MoveAnchor(to, ew, eh, sheet);
}

}  // namespace tablyx
