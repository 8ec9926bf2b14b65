#pragma once
#include <string>

#include "engine/core/TypeInfo.h"

namespace eng {

// Enters one JSON Pointer segment of a FieldReader for the lifetime of the step.
class PathStep {
 public:
  PathStep(FieldReader& reader, const std::string& segment) : reader_(reader) { reader_.pushPath(segment); }
  PathStep(FieldReader& reader, size_t index) : PathStep(reader, std::to_string(index)) {}
  PathStep(const PathStep&) = delete;
  PathStep& operator=(const PathStep&) = delete;
  ~PathStep() { reader_.popPath(); }

 private:
  FieldReader& reader_;
};

}  // namespace eng
