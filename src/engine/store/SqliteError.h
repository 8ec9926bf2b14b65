#pragma once

#include <string>

#include "engine/store/StoreError.h"

namespace eng {

// A failed SQLite call. Keeps the primary result code, so that open can tell corruption from
// locking, and SQLite's own reason, so that callers can word the message for their context.
class SqliteError : public StoreError {
 public:
  SqliteError(int code, const std::string& file, const std::string& reason)
      : StoreError("'" + file + "': " + reason), code_(code), reason_(reason) {}
  int code() const { return code_; }
  const std::string& reason() const { return reason_; }

 private:
  int code_;
  std::string reason_;
};

}  // namespace eng
