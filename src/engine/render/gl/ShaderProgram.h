#pragma once
#include <string>
#include <unordered_map>

#include "engine/math/Color.h"
#include "engine/math/MathTypes.h"
#include "engine/render/gl/GlObject.h"

namespace eng {

// One linked vertex + fragment program. Sources are written once in the common subset of GLSL 3.30
// and GLSL ES 3.00; the version line (and ES precision) is put in front for the current context.
class ShaderProgram {
 public:
  // Throws std::runtime_error with the compiler's log when a stage does not compile or link.
  ShaderProgram(const std::string& name, const char* vertexBody, const char* fragmentBody);

  // "#version 330 core" on desktop GL, "#version 300 es" with precision lines on GL ES.
  static std::string header();

  void use() const { glUseProgram(program_.id()); }
  GLint uniform(const char* name);
  void set(const char* name, float v) { glUniform1f(uniform(name), v); }
  void set(const char* name, int v) { glUniform1i(uniform(name), v); }
  void set(const char* name, Vec2 v) { glUniform2f(uniform(name), v.x, v.y); }
  void set(const char* name, Vec3 v) { glUniform3f(uniform(name), v.x, v.y, v.z); }
  void set(const char* name, Vec4 v) { glUniform4f(uniform(name), v.x, v.y, v.z, v.w); }
  void set(const char* name, const Color& c) { glUniform4f(uniform(name), c.r, c.g, c.b, c.a); }
  void set(const char* name, const Mat4& m);
  void set(const char* name, const Vec4* values, int count) {
    if (count > 0) glUniform4fv(uniform(name), count, &values[0].x);
  }

 private:
  std::string name_;
  GlObject program_;
  std::unordered_map<std::string, GLint> uniforms_;
};

}  // namespace eng
