/*
 * Reads and writes the value of the Qt bar behind the control; without such a bar, writes are
 * dropped and reads give 0.
 */
#include "platform/ui/ProgressBar.h"

#include <QProgressBar>
#include <algorithm>

#include "platform/ui/detail/WindowImpl.h"

namespace platform::ui {
namespace {

// Null both when the control has no widget and when its widget is of another class, so callers
// test the result.
QProgressBar* barOf(const ProgressBar& bar) { return qobject_cast<QProgressBar*>(detail::implOf(bar).widget.data()); }

}  // namespace

ProgressBar::ProgressBar(Dialog& parent, int id) : Control(parent, id) {}
ProgressBar::~ProgressBar() = default;

void ProgressBar::setProgress(int percent) {
  if (QProgressBar* bar = barOf(*this)) bar->setValue(std::clamp(percent, 0, 100));
}

int ProgressBar::progress() const {
  const QProgressBar* bar = barOf(*this);
  return bar != nullptr ? bar->value() : 0;
}

}  // namespace platform::ui
