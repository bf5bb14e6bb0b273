// What the details window's logic needs from the window around it: the answers to its
// questions, its notices shown, and the drop-down lists told about values that joined a
// pick list.
#pragma once

#include <string_view>

#include "catalog/details/Prompts.h"
#include "catalog/lists/ListKind.h"

namespace catalog {

class DetailsView : public Prompts {
 public:
  // `text` was added to the pick list of `kind`; its drop-down shows it from now on.
  virtual void pickValueAdded(ListKind kind, std::string_view text) = 0;
};

}  // namespace catalog
