/*
 * Shrinks a picture while its rows arrive, in integer arithmetic. axis works out, for each
 * direction, where every result pixel starts and what its source pixels weigh. For each source row
 * the caller fills the buffer from rowPlace, then calls rowWritten, which stores the row's
 * horizontal sums in a ring and writes each result row whose last source row has come. Rows must
 * therefore arrive in order, from 0.
 */
#include "smooth_downscale.h"

#include <algorithm>

namespace abitur {

namespace {

constexpr uint32_t kWhole = 1u << 14;  // the weight of a whole pixel of the result

uint32_t channel(uint32_t word, int shift) {
    return (word >> shift) & 0xffu;
}

}  // namespace

// Fixed point in 1/65536 of a source pixel: result pixel i starts at i * (source / result); a
// whole source pixel weighs ceil(result * 16384 / source), and the first one its uncovered share
// of that.
SmoothDownscale::Axis SmoothDownscale::axis(int source, int result) {
    // For 5 source and 2 result pixels, increment is 163840 (2.5 pixels) and step is 6554. Result
    // pixel 0 starts at index 0 with weight 6554, pixel 1 at index 2 with weight 3277, as it
    // begins halfway into that source pixel.
    Axis a;
    const int64_t increment = (int64_t{source} << 16) / result;
    a.step = uint32_t((int64_t{result} * kWhole + source - 1) / source);
    a.starts.reserve(std::size_t(result));
    int64_t position = 0;
    for (int i = 0; i < result; ++i) {
        const auto uncovered = uint32_t(0x10000 - (position & 0xffff));
        a.starts.push_back({int(position >> 16), uint32_t((uint64_t{uncovered} * a.step) >> 16)});
        position += increment;
    }
    return a;
}

int SmoothDownscale::further(uint32_t firstWeight, uint32_t step) {
    // Must match the loops in sumRow and writeRow, which read a closing pixel even when its weight
    // is 0; hence the 1. With 5 to 2, pixel 0 leaves 9830, then 3276, so two pixels follow the
    // first.
    int count = 1;
    for (uint32_t left = kWhole - firstWeight; left > step; left -= step) {
        ++count;
    }
    return count;
}

bool SmoothDownscale::shrinks(int sourceWidth, int sourceHeight, int width, int height) {
    // Comes before axis, which divides by the result size. A result smaller than the source also
    // keeps every weight within kWhole, so the unsigned subtractions from it cannot wrap.
    if (width < 1 || height < 1 || width >= sourceWidth || height >= sourceHeight) {
        return false;
    }
    const Axis across = axis(sourceWidth, width);
    const Axis down = axis(sourceHeight, height);
    const auto reach = [](const Axis& a) {
        int last = 0;
        for (const Start& s : a.starts) {
            last = std::max(last, s.index + further(s.weight, a.step));
        }
        return last;
    };
    return reach(across) < sourceWidth && reach(down) < sourceHeight;
}

SmoothDownscale::SmoothDownscale(int sourceWidth, int sourceHeight, int width, int height,
                                 Rgb32Target target)
    : width_(width),
      height_(height),
      target_(target),
      across_(axis(sourceWidth, width)),
      down_(axis(sourceHeight, height)) {
    int span = 0;
    for (const Start& s : down_.starts) {
        const int rowsAfter = further(s.weight, down_.step);
        lastRow_.push_back(s.index + rowsAfter);
        span = std::max(span, rowsAfter + 1);
    }
    // The ring holds as many rows as the widest result row spans. With 5 to 2 that is 3: rows 3
    // and 4 replace 0 and 1, while row 2, which both result rows use, stays.
    ringRows_ = span;
    row_.resize(std::size_t(sourceWidth));
    sums_.resize(std::size_t(ringRows_) * std::size_t(width) * 3);
}

// One buffer serves all source rows, so rowWritten must run before the next row is decoded over
// it.
uint8_t* SmoothDownscale::rowPlace(int) {
    return reinterpret_cast<uint8_t*>(row_.data());
}

void SmoothDownscale::rowWritten(int y) {
    sumRow(y);
    while (nextRow_ < height_ && lastRow_[std::size_t(nextRow_)] <= y) {
        writeRow(nextRow_++);
    }
}

// The weighted sums along source row y for every pixel of the result.
void SmoothDownscale::sumRow(int y) {
    uint32_t* sums = &sums_[std::size_t(y % ringRows_) * std::size_t(width_) * 3];
    for (int x = 0; x < width_; ++x) {
        const Start& s = across_.starts[std::size_t(x)];
        const uint32_t* pixel = &row_[std::size_t(s.index)];
        uint32_t red = channel(*pixel, 16) * s.weight;
        uint32_t green = channel(*pixel, 8) * s.weight;
        uint32_t blue = channel(*pixel, 0) * s.weight;
        uint32_t left = kWhole - s.weight;
        for (; left > across_.step; left -= across_.step) {
            ++pixel;
            red += channel(*pixel, 16) * across_.step;
            green += channel(*pixel, 8) * across_.step;
            blue += channel(*pixel, 0) * across_.step;
        }
        ++pixel;
        sums[3 * x] = red + channel(*pixel, 16) * left;
        sums[3 * x + 1] = green + channel(*pixel, 8) * left;
        sums[3 * x + 2] = blue + channel(*pixel, 0) * left;
    }
}

// Row y of the result: the row sums of the source rows under it, each cut to 1/16 first.
void SmoothDownscale::writeRow(int y) {
    const Start& s = down_.starts[std::size_t(y)];
    const auto sumsOf = [&](int row) {
        return &sums_[std::size_t(row % ringRows_) * std::size_t(width_) * 3];
    };
    auto* out = reinterpret_cast<uint32_t*>(target_.pixels + std::size_t(y) * target_.stride);
    for (int x = 0; x < width_; ++x) {
        uint32_t total[3];
        int row = s.index;
        const uint32_t* sums = sumsOf(row) + 3 * x;
        for (int c = 0; c < 3; ++c) {
            // A row sum reaches 255 * 16384, which takes 22 bits; another 14-bit weight would
            // overflow 32 bits. Without its low 4 bits the total peaks at 255 << 24, so the top
            // byte is the channel value.
            total[c] = (sums[c] >> 4) * s.weight;
        }
        uint32_t left = kWhole - s.weight;
        for (; left > down_.step; left -= down_.step) {
            sums = sumsOf(++row) + 3 * x;
            for (int c = 0; c < 3; ++c) {
                total[c] += (sums[c] >> 4) * down_.step;
            }
        }
        sums = sumsOf(++row) + 3 * x;
        for (int c = 0; c < 3; ++c) {
            total[c] += (sums[c] >> 4) * left;
        }
        out[x] = 0xff000000u | (total[0] >> 24) << 16 | (total[1] >> 24) << 8 | (total[2] >> 24);
    }
}

}  // namespace abitur
