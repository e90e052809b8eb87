#include "commands/undo_pictures.h"

#include <memory>
#include <utility>
#include <vector>

#include "model/picture.h"
#include "model/sheet.h"

namespace tablyx {
namespace {

struct PicturePlace {
  Picture* picture;
  PictureAnchor from, to;
  int width, height;
};

std::vector<PicturePlace> PlacesOf(const Sheet& sheet) {
  std::vector<PicturePlace> places;
  for (const auto& p : sheet.GetPictures()) places.push_back({p.get(), p->from, p->to, p->width, p->height});
  return places;
}

class PicturesPart : public UndoPart {
 public:
  explicit PicturesPart(Sheet& sheet) : sheet_(&sheet), places_(PlacesOf(sheet)) {}
  Sheet* GetSheet() const override { return sheet_; }
  bool IsOf(const Sheet& sheet) const { return &sheet == sheet_; }

  void Swap() override {
    std::vector<PicturePlace> replaced = PlacesOf(*sheet_);
    std::vector<Picture*> order;
    for (const PicturePlace& place : places_) {
      order.push_back(place.picture);
      place.picture->from = place.from;
      place.picture->to = place.to;
      place.picture->width = place.width;
      place.picture->height = place.height;
    }
    sheet_->ArrangePictures(kept_, order);
    places_ = std::move(replaced);
  }

 private:
  Sheet* sheet_;
  std::vector<PicturePlace> places_;
  std::vector<std::unique_ptr<Picture>> kept_;  // pictures off the sheet in this state
};

}  // namespace

UndoPictures::UndoPictures(Sheet& sheet) : UndoScope(RecordingHistoryOf(sheet)) {
  if (!history_) return;
  // A drag moves the picture at every mouse move: its first record holds the place before.
  auto* last = dynamic_cast<PicturesPart*>(history_->GetLastPart());
  if (last && last->IsOf(sheet)) return;
  history_->Add(std::make_unique<PicturesPart>(sheet));
}

}  // namespace tablyx
