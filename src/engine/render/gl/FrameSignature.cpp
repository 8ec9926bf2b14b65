/*
 * Folds bytes into a running hash and compares the result with the last accepted one.
 */
#include "engine/render/gl/FrameSignature.h"

namespace eng {

void FrameSignature::addBytes(const void* data, std::size_t size) {
  const auto* bytes = static_cast<const unsigned char*>(data);
  for (std::size_t i = 0; i < size; ++i) {
    hash_ ^= bytes[i];
    hash_ *= 1099511628211ull;
  }
}

void FrameSignature::add(const std::string& text) {
  // The length goes in first, so "ab" then "c" differs from "a" then "bc".
  add(text.size());
  addBytes(text.data(), text.size());
}

bool RedrawGate::shouldDraw(std::uint64_t signature) {
  if (valid_ && signature == last_) return false;
  last_ = signature;
  valid_ = true;
  return true;
}

}  // namespace eng
