#pragma once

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

}  // namespace eng::shaders
