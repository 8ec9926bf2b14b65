/*
 * Compiles a vertex and a fragment body behind the header that suits the current context, links
 * them, and caches uniform locations by name as they are asked for. A failure throws, so a
 * constructed program is a linked one. The set calls write to whichever program is in use, so
 * use() must come before them.
 */
#include "engine/render/gl/ShaderProgram.h"

#include <glm/gtc/type_ptr.hpp>
#include <stdexcept>

namespace eng {

namespace {

GlObject compile(const std::string& name, GLenum stage, const char* body) {
  std::string source = ShaderProgram::header() + body;
  GlObject shader(GlObject::Kind::Shader, glCreateShader(stage));
  const char* text = source.c_str();
  glShaderSource(shader.id(), 1, &text, nullptr);
  glCompileShader(shader.id());
  GLint ok = 0;
  glGetShaderiv(shader.id(), GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[2048] = {};
    // A longer log is cut to 2047 characters and a terminator.
    glGetShaderInfoLog(shader.id(), sizeof log, nullptr, log);
    throw std::runtime_error(name + (stage == GL_VERTEX_SHADER ? " vertex" : " fragment") + " shader: " + log);
  }
  return shader;
}

}  // namespace

std::string ShaderProgram::header() {
  if (epoxy_is_desktop_gl()) return "#version 330 core\n";
  // GLSL ES gives fragment shaders no default float precision, so a body without these lines would
  // not compile.
  return "#version 300 es\nprecision highp float;\nprecision highp int;\n";
}

ShaderProgram::ShaderProgram(const std::string& name, const char* vertexBody, const char* fragmentBody)
    : name_(name), program_(GlObject::Kind::Program, glCreateProgram()) {
  GlObject vs = compile(name, GL_VERTEX_SHADER, vertexBody);
  GlObject fs = compile(name, GL_FRAGMENT_SHADER, fragmentBody);
  glAttachShader(program_.id(), vs.id());
  glAttachShader(program_.id(), fs.id());
  glLinkProgram(program_.id());
  // The linked program keeps its own executable; detaching lets the shader objects go once they
  // are deleted.
  glDetachShader(program_.id(), vs.id());
  glDetachShader(program_.id(), fs.id());
  GLint ok = 0;
  glGetProgramiv(program_.id(), GL_LINK_STATUS, &ok);
  if (!ok) {
    char log[2048] = {};
    glGetProgramInfoLog(program_.id(), sizeof log, nullptr, log);
    throw std::runtime_error(name + " program: " + log);
  }
}

GLint ShaderProgram::uniform(const char* name) {
  auto it = uniforms_.find(name);
  if (it != uniforms_.end()) return it->second;
  GLint at = glGetUniformLocation(program_.id(), name);
  // A name the program lacks gives -1, which is cached as well. GL ignores values set at -1, so a
  // uniform left out of one variant may still be set.
  uniforms_.emplace(name, at);
  return at;
}

void ShaderProgram::set(const char* name, const Mat4& m) {
  // No transpose: glm stores matrices column by column, as GL reads them.
  glUniformMatrix4fv(uniform(name), 1, GL_FALSE, glm::value_ptr(m));
}

}  // namespace eng
