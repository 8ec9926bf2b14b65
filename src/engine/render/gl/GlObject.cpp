/*
 * Creates GL names and gives each one owner that deletes it once: a move leaves zero behind, and
 * reset does nothing on zero.
 */
#include "engine/render/gl/GlObject.h"

#include <SDL2/SDL_video.h>

namespace eng {

GlObject GlObject::buffer() {
  GLuint id = 0;
  glGenBuffers(1, &id);
  return {Kind::Buffer, id};
}

GlObject GlObject::vertexArray() {
  GLuint id = 0;
  glGenVertexArrays(1, &id);
  return {Kind::VertexArray, id};
}

GlObject GlObject::texture() {
  GLuint id = 0;
  glGenTextures(1, &id);
  return {Kind::Texture, id};
}

GlObject& GlObject::operator=(GlObject&& o) noexcept {
  if (this != &o) {
    // The name held so far is deleted under its own kind before both members are overwritten;
    // otherwise it would leak. The check above keeps a self-move from deleting its object.
    reset();
    kind_ = o.kind_;
    id_ = std::exchange(o.id_, 0);
  }
  return *this;
}

void GlObject::reset() {
  if (!id_) return;
  // Once the context is gone its objects went with it, and there is nothing left to call.
  if (!SDL_GL_GetCurrentContext()) {
    id_ = 0;
    return;
  }
  switch (kind_) {
    case Kind::Buffer: glDeleteBuffers(1, &id_); break;
    case Kind::VertexArray: glDeleteVertexArrays(1, &id_); break;
    case Kind::Texture: glDeleteTextures(1, &id_); break;
    case Kind::Program: glDeleteProgram(id_); break;
    case Kind::Shader: glDeleteShader(id_); break;
  }
  id_ = 0;
}

}  // namespace eng
