// The answer to a message box that changes nothing: its Cancel, No, Abort or only button.
#pragma once

namespace platform::testing {

int harmlessMessageBoxAnswer(unsigned flags);

}  // namespace platform::testing
