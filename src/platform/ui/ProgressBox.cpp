/*
 * Shows progress for work that runs on the calling thread: the work calls advance() repeatedly,
 * and those calls alone create the box, move the bar and run the event loop. One deadline first
 * delays the box and then spaces the updates. Cancel, Escape, the close box and an end of the
 * program all set the same flag, which advance() reports as false; the work itself must then stop.
 */
#include "platform/ui/ProgressBox.h"

#include <QCoreApplication>
#include <QDialog>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/base/Windows1252.h"
#include "platform/ui/ProgramEnd.h"
#include "platform/ui/detail/WindowImpl.h"

namespace platform::ui {
namespace {

using Clock = std::chrono::steady_clock;

// How often the screen is kept alive while the box is up.
constexpr auto kPumpInterval = std::chrono::milliseconds(30);
constexpr int kBarSteps = 1000;

QString fromProgramText(std::string_view text) { return QString::fromStdString(platform::toUtf8(text)); }

}  // namespace

struct ProgressBox::Impl {
  QWidget* parent = nullptr;
  QString caption;
  QString text;
  Clock::time_point showAt;
  Clock::time_point nextPump;
  std::unique_ptr<QDialog> box;
  QProgressBar* bar = nullptr;
  bool cancelled = false;
  // Made last: a program already ending cancels the work at once.
  std::unique_ptr<ModalScope> level;

  void show() {
    box = std::make_unique<QDialog>(parent);
    box->setWindowTitle(caption);
    box->setWindowModality(Qt::ApplicationModal);
    auto* layout = new QVBoxLayout(box.get());
    layout->addWidget(new QLabel(text, box.get()));
    bar = new QProgressBar(box.get());
    bar->setRange(0, kBarSteps);
    bar->setMinimumWidth(260);
    layout->addWidget(bar);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), box.get());
    cancel->setObjectName(QStringLiteral("cancel"));
    layout->addWidget(cancel, 0, Qt::AlignHCenter);
    QObject::connect(cancel, &QPushButton::clicked, box.get(), &QDialog::reject);
    // Escape and the close box reject too.
    QObject::connect(box.get(), &QDialog::rejected, [this] { cancelled = true; });
    box->show();
  }
};

ProgressBox::ProgressBox(Window* owner, std::string_view caption, std::string_view text,
                         std::chrono::milliseconds showAfter)
    : impl_(std::make_unique<Impl>()) {
  impl_->parent = owner != nullptr ? detail::implOf(*owner).topLevelWidget() : nullptr;
  impl_->caption = fromProgramText(caption);
  impl_->text = fromProgramText(text);
  impl_->showAt = Clock::now() + showAfter;
  // Sharing the first deadline with showAt lets the single time test in advance() cover both the
  // initial delay and the later spacing.
  impl_->nextPump = impl_->showAt;
  // The callback may run inside this constructor when the program is already ending; the first
  // advance() then returns false and no box appears. The raw pointer holds because Impl owns the
  // level.
  impl_->level = std::make_unique<ModalScope>([impl = impl_.get()] { impl->cancelled = true; });
}

ProgressBox::~ProgressBox() = default;

bool ProgressBox::advance(std::uint64_t done, std::uint64_t total) {
  if (impl_->cancelled) return false;
  const Clock::time_point now = Clock::now();
  if (now < impl_->nextPump) return true;
  impl_->nextPump = now + kPumpInterval;
  if (!impl_->box) impl_->show();
  // A total of 0 leaves the bar as it is and avoids the division. Capping `done` keeps the value
  // within the range: 3 of 8 gives 3 * 1000 / 8 = 375 steps.
  if (total > 0) impl_->bar->setValue(static_cast<int>(std::min(done, total) * kBarSteps / total));
  // A polite end that arrives here only cancels: the close runs once the work has returned.
  QCoreApplication::processEvents();
  // Asked again because the events just handled may have included the Cancel click.
  return !impl_->cancelled;
}

bool ProgressBox::shown() const { return impl_->box != nullptr; }

}  // namespace platform::ui
