#pragma once

// Everything the engine offers for maths, in one include.
#include "engine/math/Color.h"
#include "engine/math/Euler.h"
#include "engine/math/MathTypes.h"
#include "engine/math/Matrix.h"
#include "engine/math/Rotation.h"
#include "engine/math/Scalar.h"
#include "engine/math/Vector.h"
