/*
 * Files a finished type description under its class name and its C++ type, and throws on a
 * duplicate name.
 */
#include "engine/core/TypeRegistry.h"

#include <stdexcept>

namespace eng {

const TypeInfo& TypeRegistry::insert(std::unique_ptr<TypeInfo> info) {
  if (byName_.count(info->name)) throw std::logic_error("two component classes named " + info->name);
  const TypeInfo& ref = *info;
  byType_[info->type] = &ref;
  byName_[info->name] = std::move(info);
  return ref;
}

}  // namespace eng
