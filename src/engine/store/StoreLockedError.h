#pragma once

#include "engine/store/StoreError.h"

namespace eng {

// The store is held by another running copy of the game. Not corruption: the file is left alone.
class StoreLockedError : public StoreError {
 public:
  using StoreError::StoreError;
};

}  // namespace eng
