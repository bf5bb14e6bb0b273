/*
 * Holds the one current interceptor, without owning it; the setter returns the previous one for
 * later restoring.
 */
#include "platform/ui/ModalInterceptor.h"

#include <utility>

namespace platform::ui {
namespace {
ModalInterceptor* current = nullptr;
}

ModalInterceptor* setModalInterceptor(ModalInterceptor* interceptor) { return std::exchange(current, interceptor); }

ModalInterceptor* modalInterceptor() { return current; }

}  // namespace platform::ui
