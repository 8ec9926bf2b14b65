#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

namespace eng {

// A cheap 64-bit hash (FNV-1a) of everything a frame would draw. Two frames with the same signature
// put the same picture on screen, so the second need not be drawn. Plain structs are hashed by their
// bytes: padding can only make equal frames look different (one extra draw), never the reverse.
class FrameSignature {
 public:
  void addBytes(const void* data, std::size_t size);
  template <class T>
  void add(const T& value) {
    static_assert(std::is_trivially_copyable_v<T>);
    addBytes(&value, sizeof value);
  }
  template <class T>
  void addAll(const std::vector<T>& values) {
    add(values.size());
    if (!values.empty()) addBytes(values.data(), values.size() * sizeof(T));
  }
  void add(const std::string& text);
  std::uint64_t value() const { return hash_; }

 private:
  std::uint64_t hash_ = 14695981039346656037ull;
};

// Says whether a frame must be drawn: when its signature differs from the last drawn one's, or when
// the picture on screen was lost (exposed, resized) and must be put back.
class RedrawGate {
 public:
  bool shouldDraw(std::uint64_t signature);
  void invalidate() { valid_ = false; }

 private:
  std::uint64_t last_ = 0;
  bool valid_ = false;
};

}  // namespace eng
