#pragma once
#include <epoxy/gl.h>
#include <utility>

namespace eng {

// Owns one GL object name and deletes it with the call its kind needs, while the context that made it
// is current; after that context is destroyed it just forgets the name.
class GlObject {
 public:
  enum class Kind { Buffer, VertexArray, Texture, Program, Shader };

  GlObject() = default;
  GlObject(Kind kind, GLuint id) : kind_(kind), id_(id) {}
  static GlObject buffer();
  static GlObject vertexArray();
  static GlObject texture();
  ~GlObject() { reset(); }
  GlObject(GlObject&& o) noexcept : kind_(o.kind_), id_(std::exchange(o.id_, 0)) {}
  GlObject& operator=(GlObject&& o) noexcept;
  GlObject(const GlObject&) = delete;
  GlObject& operator=(const GlObject&) = delete;

  GLuint id() const { return id_; }
  explicit operator bool() const { return id_ != 0; }
  void reset();

 private:
  Kind kind_ = Kind::Buffer;
  GLuint id_ = 0;
};

}  // namespace eng
