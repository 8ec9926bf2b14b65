#pragma once
#include <string>

namespace eng::shaders {

// Shader bodies without the version line (ShaderProgram adds it). They keep to the common subset of
// GLSL 3.30 core and GLSL ES 3.00: float literals with a point, no implicit int to float, explicit
// locations only on stage inputs and outputs.
extern const char* const kMeshVertex;
extern const char* const kMeshFragment;
extern const char* const kModelVertex;
extern const char* const kModelFragment;
extern const char* const kSkyVertex;
extern const char* const kSkyFragment;
extern const char* const kWaterVertex;
extern const char* const kWaterFragment;
extern const char* const kBillboardVertex;
extern const char* const kBillboardFragment;
extern const char* const kWorldTextVertex;
extern const char* const kWorldTextFragment;
extern const char* const kUiVertex;
extern const char* const kUiFragment;

// A shader body built with `name` defined: features are picked when a program is built, not by
// branches, since software GL pays for both sides of a branch.
std::string withDefine(const char* name, const char* body);

}  // namespace eng::shaders
