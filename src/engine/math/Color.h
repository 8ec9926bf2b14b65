/*
 * A plain colour value with named constants and blending between two colours. Nothing here clamps
 * the channels, so keeping them in range is up to whoever fills them in.
 */
#pragma once

#include <cstdint>

namespace eng {

// RGBA in [0, 1]; defaults to opaque white.
struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    // Compares the floats exactly, so colours that differ only by rounding are unequal.
    friend constexpr bool operator==(const Color&, const Color&) = default;

    // Dividing by 255 maps 0 to 0 and 255 to exactly 1; 51 becomes 0.2.
    static constexpr Color fromBytes(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a = 255) {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }

    // Only declared here, because Color is still incomplete inside its own body; the values follow
    // below the struct.
    static const Color white;
    static const Color black;
    static const Color clear;
    static const Color red;
    static const Color green;
    static const Color blue;
    static const Color yellow;
    static const Color gray;
};

inline constexpr Color Color::white{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color Color::black{0.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color Color::clear{0.0f, 0.0f, 0.0f, 0.0f};
inline constexpr Color Color::red{1.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color Color::green{0.0f, 1.0f, 0.0f, 1.0f};
inline constexpr Color Color::blue{0.0f, 0.0f, 1.0f, 1.0f};
inline constexpr Color Color::yellow{1.0f, 0.92f, 0.016f, 1.0f};  // warm yellow, not pure (1, 1, 0)
inline constexpr Color Color::gray{0.5f, 0.5f, 0.5f, 1.0f};

Color lerp(const Color& a, const Color& b, float t);  // per channel, t clamped to [0, 1]
Color lerpUnclamped(const Color& a, const Color& b, float t);

}  // namespace eng
