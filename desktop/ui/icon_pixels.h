// The application icon's sizes as pixels built into the program, generated from its PNG files
// by make_icon_pixels when the program is built.
#pragma once

#include <array>
#include <cstdint>

namespace abitur {

// One size of the icon: `height` rows of `width` premultiplied ARGB words (0xAARRGGBB).
struct IconPixels {
    int width;
    int height;
    const uint32_t* argbPremultiplied;
};

// The designed 32 x 32 first, then 48, 64 and 128 for scaled screens.
inline constexpr std::size_t kIconSizes = 4;
extern const std::array<IconPixels, kIconSizes> kIconPixels;

}  // namespace abitur
