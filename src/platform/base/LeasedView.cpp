#include "platform/base/LeasedView.h"

#include <fcntl.h>
#include <sched.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <mutex>

namespace platform {
namespace {

// The signal the system sends when another program wants a leased file: SIGIO, with the
// file's descriptor in its information.
constexpr int kLeaseBreakSignal = SIGIO;

enum State : int {
  kFree,      // no view
  kLeased,    // the view is the file's pages, under a lease
  kCopying,   // the lease is being broken: the copy is being put in place
  kPrivate,   // the view is a private copy; no lease
  kClosing,   // the view is going
};

// What the signal handler needs of every view; it may run on any thread at any moment, so
// each view is claimed by one atomic step before it is touched.
struct ViewSlot {
  std::atomic<int> state{kFree};
  std::atomic<int> fd{-1};
  void* address = nullptr;
  std::size_t size = 0;
};

constexpr int kMostViews = 16;
ViewSlot slots[kMostViews];

// Puts a private copy of the view's bytes at its addresses. Where there is no memory for
// one, the view stays on the file's pages and the lease is not let go: the system gives the
// other program its way after its lease-break time, as it would without this program.
bool putCopyInPlace(const ViewSlot& view) {
  void* copy = ::mmap(nullptr, view.size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (copy == MAP_FAILED) return false;
  std::memcpy(copy, view.address, view.size);
  if (::mprotect(copy, view.size, PROT_READ) != 0 ||
      ::mremap(copy, view.size, view.size, MREMAP_MAYMOVE | MREMAP_FIXED, view.address) == MAP_FAILED) {
    ::munmap(copy, view.size);
    return false;
  }
  return true;
}

void onLeaseBreak(int, siginfo_t* info, void*) {
  const int savedErrno = errno;
  for (ViewSlot& view : slots) {
    int leased = kLeased;
    if (view.fd != info->si_fd || !view.state.compare_exchange_strong(leased, kCopying)) continue;
    if (!putCopyInPlace(view)) {
      view.state.store(kLeased);
      errno = savedErrno;
      return;
    }
    view.state.store(kPrivate);
    break;
  }
  // Let go of the lease whether or not a view held it: a view on its way out holds none.
  (void)::fcntl(info->si_fd, F_SETLEASE, F_UNLCK);
  errno = savedErrno;
}

bool handleLeaseBreaks() {
  static std::once_flag installed;
  static bool ok = false;
  std::call_once(installed, [] {
    struct sigaction action {};
    action.sa_sigaction = onLeaseBreak;
    action.sa_flags = SA_SIGINFO | SA_RESTART;
    sigemptyset(&action.sa_mask);
    ok = ::sigaction(kLeaseBreakSignal, &action, nullptr) == 0;
  });
  return ok;
}

// Takes a view out of the handler's reach once no copy is being put in place, lets go of
// its lease and its pages; the descriptor stays open.
void dropView(ViewSlot& view) {
  int state = view.state.load();
  for (;;) {
    if (state == kCopying) {
      sched_yield();
      state = view.state.load();
      continue;
    }
    if (view.state.compare_exchange_weak(state, kClosing)) break;
  }
  if (state == kLeased) (void)::fcntl(view.fd, F_SETLEASE, F_UNLCK);
  ::munmap(view.address, view.size);
  view.fd = -1;
  view.state.store(kFree);
}

int claimSlot() {
  for (int i = 0; i < kMostViews; ++i) {
    int free = kFree;
    if (slots[i].state.compare_exchange_strong(free, kClosing)) return i;
  }
  return -1;
}

}  // namespace

std::unique_ptr<LeasedView> LeasedView::of(int fd, std::size_t size) {
  if (size == 0 || !handleLeaseBreaks()) return nullptr;
  const int slot = claimSlot();
  if (slot < 0) return nullptr;
  ViewSlot& view = slots[slot];
  void* address = ::mmap(nullptr, size, PROT_READ, MAP_SHARED, fd, 0);
  if (address == MAP_FAILED) {
    view.state.store(kFree);
    return nullptr;
  }
  view.fd = fd;
  view.address = address;
  view.size = size;
  // The view is ready for the handler before there is a lease to break.
  view.state.store(kLeased);
  struct stat st {};
  const bool leased = ::fcntl(fd, F_SETSIG, kLeaseBreakSignal) == 0 && ::fcntl(fd, F_SETLEASE, F_RDLCK) == 0;
  // Under the lease nobody can change the file unseen; until then its size must still hold.
  if (leased && ::fstat(fd, &st) == 0 && static_cast<std::size_t>(st.st_size) == size)
    return std::unique_ptr<LeasedView>(new LeasedView(slot, static_cast<const std::uint8_t*>(address), size));
  dropView(view);
  return nullptr;
}

LeasedView::~LeasedView() {
  const int fd = slots[slot_].fd;
  dropView(slots[slot_]);
  ::close(fd);
}

}  // namespace platform
