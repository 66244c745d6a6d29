// Making a picture smaller row by row, as it is decoded, to the pixels that Qt's smooth scaling
// gives for the whole picture. Free of Qt, like the decoder it takes its rows from.
#pragma once

#include <cstdint>
#include <vector>

#include "jpeg_decoder.h"

namespace abitur {

// Area sampling of 32-bit RGB pictures (0xffRRGGBB words), made smaller both ways, with the
// arithmetic of QImage::scaled(..., Qt::SmoothTransformation) for Format_RGB32: every pixel of the
// result is the weighted sum of the source pixels under it, first along each source row, then
// down the rows, with weights in 1/16384 and every sum cut off, never rounded. Only the sums of
// the few source rows that the next row of the result needs are held, never the whole picture.
class SmoothDownscale {
  public:
    // Whether a picture of sourceWidth x sourceHeight can be made width x height this way:
    // smaller both ways (Qt scales up with other arithmetic), at least 1 x 1, and with sums that
    // stay inside the picture (Qt's would read past its end; no size up to 1500 does so).
    static bool shrinks(int sourceWidth, int sourceHeight, int width, int height);

    // Precondition: shrinks(sourceWidth, sourceHeight, width, height), and `target` has room for
    // `height` rows of `width` words, `target.stride` bytes apart.
    SmoothDownscale(int sourceWidth, int sourceHeight, int width, int height, Rgb32Target target);

    // Where source row `y` goes (sourceWidth words); asked for every row in turn, from row 0.
    uint8_t* rowPlace(int y);
    // Source row `y` is there. After the last source row, every row of the result is written.
    void rowWritten(int y);

  private:
    // Where one pixel of the result begins in the source, and the weight of that first pixel.
    struct Start {
        int index;
        uint32_t weight;
    };
    // The steps of one axis: a start for every pixel of the result, and the weight of each
    // further whole source pixel, the same for all.
    struct Axis {
        std::vector<Start> starts;
        uint32_t step = 0;
    };
    static Axis axis(int source, int result);
    // How many source pixels after its first one a pixel of the result takes in.
    static int further(uint32_t firstWeight, uint32_t step);

    void sumRow(int y);
    void writeRow(int y);

    int width_;
    int height_;
    Rgb32Target target_;
    Axis across_;
    Axis down_;
    std::vector<int> lastRow_;    // the last source row that each row of the result takes in
    std::vector<uint32_t> row_;   // the source row being decoded
    int ringRows_ = 0;            // rows of sums held
    std::vector<uint32_t> sums_;  // per held source row: red, green, blue sums per pixel
    int nextRow_ = 0;             // the next row of the result to write
};

}  // namespace abitur
