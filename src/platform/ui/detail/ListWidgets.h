// The widgets of combo boxes and list boxes. Both keep their items as Windows-1252 texts
// converted at the edge, insert sorted ones by ASCII-case-folded comparison, and tell the
// parent about the user's changes only (never about the program's own).
#pragma once

#include <QComboBox>
#include <QListWidget>
#include <QPalette>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/DialogTemplate.h"
#include "platform/ui/detail/EditWidgets.h"
#include "platform/ui/detail/Routed.h"

namespace platform::ui::detail {

// The position at which `text` goes into the sorted `items` (after equal ones).
int sortedPosition(const std::vector<std::string>& items, std::string_view text);

// The first item after `after` that starts with (or, for Match::Exact, equals) `text`,
// ignoring ASCII case; -1 when none. The search wraps around like LB_FINDSTRING.
enum class Match { Prefix, Exact };
int findItem(const std::vector<std::string>& items, std::string_view text, int after, Match match);

class ComboWidget : public Routed<QComboBox> {
 public:
  ComboWidget(Window* parentWindow, const ControlTemplate& blueprint, QWidget* parent);

  Result defaultProcessing(Message message, WParam wParam, LParam lParam, QEvent* event, EventTarget* target) override;
  std::string windowText() override;
  void setWindowText(std::string_view text) override;
  Result dialogCode() override { return DLGC_WANTCHARS | DLGC_WANTARROWS; }
  void ownerChanged() override;

  // The edit part, null for a drop-down list.
  LineEditWidget* editPart() const { return edit_; }
  std::vector<std::string> items() const;
  int insertItem(int index, std::string_view text);
  void setCurrent(int index);

 private:
  LineEditWidget* edit_ = nullptr;
  bool programmatic_ = false;
};

class ListWidget : public Routed<QListWidget> {
 public:
  ListWidget(Window* parentWindow, const ControlTemplate& blueprint, QWidget* parent);

  // The data of each item of an owner-drawn list.
  static constexpr int kItemDataRole = Qt::UserRole;
  bool isOwnerDrawn() const { return (controlStyle() & style::OwnerDrawFixed) != 0; }

  Result dialogCode() override { return DLGC_WANTCHARS | DLGC_WANTARROWS; }
  void prepareColors() override;

  std::vector<std::string> items() const;
  int insertItem(int index, std::string_view text);
  // Changes the selection without telling the parent.
  void setSelected(int index, bool selected);
  void setCurrent(int index);

 protected:
  bool viewportEvent(QEvent* event) override;

 private:
  class Viewport : public EventTarget {
   public:
    explicit Viewport(ListWidget& list) : list_(list) {}
    bool baseEvent(QEvent* event) override { return list_.QListWidget::viewportEvent(event); }

   private:
    ListWidget& list_;
  };
  Viewport viewport_{*this};
  QPalette defaultPalette_;
  bool programmatic_ = false;
};

}  // namespace platform::ui::detail
