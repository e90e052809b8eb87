#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "model/model_observer.h"
#include "model/sheet.h"

namespace tablyx {

inline constexpr std::string_view kNewWorkbookName = "Unbenannt";

// The document of one window: its sheets in tab order, the active one and a name.
class Workbook {
 public:
  explicit Workbook(std::string name, ModelObserver* window = nullptr);
  ~Workbook();
  Workbook(const Workbook&) = delete;
  Workbook& operator=(const Workbook&) = delete;

  const std::string& GetName() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  Sheet& GetActiveSheet() const { return *activeSheet_; }
  void SetActiveSheet(Sheet* sheet);
  void ResetSheets() { cursor_ = -1; }
  Sheet* NextSheet();
  Sheet& AddSheet();
  int GetSheetCount() const { return static_cast<int>(sheets_.size()); }
  void DeleteSheet(Sheet* sheet);
  // Sheets by position, for readers and writers that need no cursor.
  Sheet& GetSheet(int index) const { return *sheets_[index]; }
  int IndexOf(const Sheet* sheet) const;
  ModelObserver* GetWindow() const { return window_; }

 private:
  std::string name_;
  ModelObserver* window_;
  std::vector<std::unique_ptr<Sheet>> sheets_;
  Sheet* activeSheet_;
  int cursor_ = 0;  // -1: before the first sheet
};

}  // namespace tablyx
