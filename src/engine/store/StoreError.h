#pragma once

#include <stdexcept>

namespace eng {

// Any failure of the settings store; the message names the file or folder involved.
class StoreError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace eng
