#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

struct sqlite3_stmt;

namespace eng {

// A prepared statement kept for reuse. Failures throw SqliteError; the statement is reset after
// every run so that it never holds a read transaction open.
class SqliteStatement {
 public:
  explicit SqliteStatement(sqlite3_stmt* stmt);

  void bindInt(int index, int64_t value);
  void bindDouble(int index, double value);
  void bindNull(int index);
  // The text must outlive the next run()/step().
  void bindText(int index, std::string_view text);

  // Steps once: true with a row to read, false when done (then the statement is reset).
  bool step();
  // Runs a statement that returns no rows.
  void run();
  void reset();

  bool columnIsNull(int column) const;
  int64_t columnInt(int column) const;
  double columnDouble(int column) const;
  std::string columnText(int column) const;

 private:
  struct Finalizer {
    void operator()(sqlite3_stmt* stmt) const;
  };
  [[noreturn]] void fail(int code);

  std::unique_ptr<sqlite3_stmt, Finalizer> stmt_;
};

}  // namespace eng
