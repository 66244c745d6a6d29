// The pictures and the icon as the program embeds them, the pictures made smaller as they are
// decoded, and the report of a picture that cannot be decoded.
#include "pictures.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <algorithm>
#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "smooth_downscale.h"

namespace abitur {
namespace {

// The share of the pixels of `image` that have the property.
double share(const QImage& image, const std::function<bool(QColor)>& has) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            count += has(image.pixelColor(x, y)) ? 1 : 0;
        }
    }
    // A null image gives 0 instead of dividing zero by zero, so the lower bounds in the tests
    // below fail for a picture that did not load.
    return image.isNull() ? 0.0 : double(count) / (image.width() * image.height());
}

// The distance between the strongest and the weakest channel: 0 for pure grey, 110 for (200, 100,
// 90).
int spread(QColor c) {
    return std::max({c.red(), c.green(), c.blue()}) - std::min({c.red(), c.green(), c.blue()});
}

bool coloured(QColor c) {
    return spread(c) >= 80;
}
// Red has to lead both other channels, which keeps yellow out: (200, 150, 20) fails because 200 is
// not above 210.
bool red(QColor c) {
    return c.red() > c.green() + 60 && c.red() > c.blue() + 60;
}
bool green(QColor c) {
    return c.green() > c.red() + 40 && c.green() > c.blue() + 40;
}

QImage qtScaled(const QImage& picture, QSize size) {
    return picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// The picture made smaller by SmoothDownscale, its rows handed over one by one.
QImage downscaled(const QImage& picture, QSize size) {
    // The constructor leaves the pixels uninitialised, so a pixel the scaling failed to write
    // would show up in the comparison. The scaling writes straight into this buffer, which has to
    // outlive it.
    QImage result(size, QImage::Format_RGB32);
    SmoothDownscale scaling(picture.width(), picture.height(), size.width(), size.height(),
                            {result.bits(), std::size_t(result.bytesPerLine())});
    // Rows go in from top to bottom, and each is announced only after its bytes are in the place
    // given for it. The copy counts bytes, four to a pixel, so the picture must have a 32-bit
    // format.
    for (int y = 0; y < picture.height(); ++y) {
        std::copy_n(picture.constScanLine(y), picture.width() * 4, scaling.rowPlace(y));
        scaling.rowWritten(y);
    }
    return result;
}

TEST(SmoothDownscale, GivesThePixelsOfQtsSmoothScalingOfTheWholePicture) {
    // The sizes cover whole ratios (64 x 48 to 32 x 24), sides that shrink by a single pixel (100
    // to 99), very thin pictures and a reduction to one pixel.
    const struct {
        QSize from;
        QSize to;
    } cases[] = {{{161, 160}, {60, 60}}, {{181, 179}, {90, 89}}, {{323, 269}, {87, 73}},
                 {{2, 2}, {1, 1}},       {{7, 5}, {3, 2}},       {{400, 3}, {17, 2}},
                 {{3, 400}, {2, 17}},    {{100, 100}, {99, 99}}, {{64, 48}, {32, 24}},
                 {{301, 7}, {150, 3}},   {{997, 13}, {1, 1}},    {{255, 256}, {254, 9}}};
    // The fixed seed gives the same pixels in every run, so a failing case can be repeated.
    std::mt19937 random(20261216);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.from.width()) + " x " + std::to_string(c.from.height()) +
                     " to " + std::to_string(c.to.width()) + " x " + std::to_string(c.to.height()));
        // Stops the test before a scaling is built for sizes that it does not take.
        ASSERT_TRUE(
            SmoothDownscale::shrinks(c.from.width(), c.from.height(), c.to.width(), c.to.height()));
        QImage picture(c.from, QImage::Format_RGB32);
        for (int y = 0; y < picture.height(); ++y) {
            auto* row = reinterpret_cast<uint32_t*>(picture.scanLine(y));
            // Bright pictures bring the sums near their limit of 2^32.
            const uint32_t floor = y % 2 ? 0xf0f0f0 : 0;
            for (int x = 0; x < picture.width(); ++x) {
                // OR with the floor lifts each channel of an odd row to between 240 and 255, for
                // example 0x12 to 0xf2, while even rows keep the full range. The top byte is the
                // opaque alpha.
                row[x] = 0xff000000u | (uint32_t(random()) & 0xffffff) | floor;
            }
        }
        // The comparison is exact: a difference of one in a single channel fails.
        EXPECT_EQ(downscaled(picture, c.to), qtScaled(picture, c.to));
    }
}

TEST(SmoothDownscale, TakesOnlyPicturesMadeSmallerBothWays) {
    EXPECT_TRUE(SmoothDownscale::shrinks(2, 2, 1, 1));
    // One side unchanged, both unchanged, one side larger although the other shrinks, and a target
    // side of zero are all refused.
    for (const QSize to :
         {QSize(10, 9), QSize(9, 10), QSize(10, 10), QSize(20, 5), QSize(0, 5), QSize(5, 0)}) {
        EXPECT_FALSE(SmoothDownscale::shrinks(10, 10, to.width(), to.height()))
            << to.width() << " x " << to.height();
    }
}

TEST(EmbeddedPictures, DecodeToTheirSizesAndAreDrawnAsQtScalesThem) {
    const struct {
        const char* name;
        EmbeddedPicture which;
        QSize size;
        QSize drawn;  // as in the window's boxes
    } cases[] = {{"closing", EmbeddedPicture::closing, {323, 269}, {87, 73}},
                 {"thumbs-down", EmbeddedPicture::thumbsDown, {161, 160}, {60, 60}},
                 {"thumbs-up", EmbeddedPicture::thumbsUp, {160, 160}, {60, 60}},
                 {"logo", EmbeddedPicture::logo, {181, 179}, {90, 89}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QImage image = embeddedPicture(c.which);
        EXPECT_EQ(image.size(), c.size);
        EXPECT_EQ(image.format(), QImage::Format_RGB32);
        // Smaller as decoded; at its own size and larger through Qt after decoding.
        for (const QSize drawn : {c.drawn, c.size, c.size * 2, QSize(c.size.width() + 1, 40)}) {
            // Starts as an invalid size, so the check below also fails if the function that
            // chooses the size is never called.
            QSize askedFor;
            const QImage picture = drawnPicture(c.which, [&](QSize own) {
                askedFor = own;
                return drawn;
            });
            EXPECT_EQ(askedFor, c.size);
            EXPECT_EQ(picture.format(), QImage::Format_RGB32);
            // At its own size the picture must equal the decoded image itself, with no scaling in
            // between.
            EXPECT_EQ(picture, drawn == c.size ? image : qtScaled(image, drawn))
                << drawn.width() << " x " << drawn.height();
        }
    }
}

TEST(EmbeddedPictures, ThumbsAreMostlyRedAndMostlyGreen) {
    const struct {
        const char* name;
        EmbeddedPicture which;
        bool (*hue)(QColor);
    } cases[] = {{"thumbs-down", EmbeddedPicture::thumbsDown, red},
                 {"thumbs-up", EmbeddedPicture::thumbsUp, green}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QImage image = embeddedPicture(c.which);
        const double colouredShare = share(image, coloured);
        EXPECT_GT(colouredShare, 0.3);  // the button's face
        // The bound is relative to the coloured pixels, not the whole picture: with half of the
        // picture coloured, more than 0.45 of it must have the hue.
        EXPECT_GT(share(image, c.hue), 0.9 * colouredShare);
    }
}

TEST(EmbeddedPictures, LogoIsGreyWithDarkAndLightParts) {
    const QImage logo = embeddedPicture(EmbeddedPicture::logo);
    // The share is exactly 1.0 only when every pixel passes, so one coloured pixel is enough to
    // fail. Channels may differ by up to 2.
    EXPECT_EQ(share(logo, [](QColor c) { return spread(c) <= 2; }), 1.0);
    EXPECT_GT(share(logo, [](QColor c) { return c.lightness() < 80; }), 0.2);
    EXPECT_GT(share(logo, [](QColor c) { return c.lightness() > 200; }), 0.1);
}

TEST(EmbeddedPictures, ClosingPictureShowsAYellowDuckAndRedLettersOnWhite) {
    const QImage closing = embeddedPicture(EmbeddedPicture::closing);
    auto yellow = [](QColor c) { return c.red() > 200 && c.green() > 170 && c.blue() < 120; };
    auto white = [](QColor c) { return c.lightness() > 245; };
    EXPECT_GT(share(closing, yellow), 0.15);
    // The limit on green narrows the red test to keep orange out: (255, 150, 0) passes red() but
    // not this.
    EXPECT_GT(share(closing, [](QColor c) { return red(c) && c.green() < 80; }), 0.03);
    EXPECT_GT(share(closing, white), 0.3);
}

TEST(ApplicationIcon, HasThePixelsOfItsPngFilesAndIsDesignedAt32By32InAtMost16Colours) {
    const QIcon icon = applicationIcon();
    ASSERT_FALSE(icon.isNull());
    // The PNG files are read from this directory at run time, so it has to exist where the test
    // runs. The macro must be a string literal to be joined with the slash.
    const QString resources = QStringLiteral(ABITURWAHL_RESOURCES_DIR "/");
    const struct {
        QSize size;
        QString file;
    } sizes[] = {{{32, 32}, QStringLiteral("abiturwahl.png")},
                 {{48, 48}, QStringLiteral("icons/abiturwahl_48.png")},
                 {{64, 64}, QStringLiteral("icons/abiturwahl_64.png")},
                 {{128, 128}, QStringLiteral("icons/abiturwahl_128.png")}};
    QList<QSize> available;
    for (const auto& s : sizes) {
        SCOPED_TRACE(s.file.toStdString());
        available.append(s.size);
        const QImage png(resources + s.file);
        // A file that cannot be read gives a null image of size 0 x 0 and ends the test here.
        ASSERT_EQ(png.size(), s.size);
        // Images of different formats never compare equal, so the PNG is converted to the
        // premultiplied format first.
        EXPECT_EQ(icon.pixmap(s.size).toImage(),
                  png.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    }
    // The list must agree in order as well, and a further size in the icon would fail.
    EXPECT_EQ(icon.availableSizes(), available);
    const QImage designed(resources + QStringLiteral("abiturwahl.png"));
    // The format is checked too because colorCount() is 0 for an image without a colour table,
    // which would pass the limit of 16.
    EXPECT_EQ(designed.format(), QImage::Format_Indexed8);
    EXPECT_LE(designed.colorCount(), 16);
}

TEST(DecodePicture, ReportsAPictureThatCannotBeDecodedAndGivesANullImage) {
    const QImage embeddedLogo = embeddedPicture(EmbeddedPicture::logo);  // registers them too
    QFile file(QStringLiteral(":/pictures/logo.jpg"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray logo = file.readAll();
    const std::string prefix = "abiturwahl: picture logo.jpg: ";
    // Three kinds of bad input: no bytes at all, text that is no picture, and a real JPEG cut off
    // after 1000 bytes, whose start is still valid.
    for (const QByteArray& bytes : {QByteArray(), QByteArray("no picture"), logo.left(1000)}) {
        SCOPED_TRACE(bytes.size());
        testing::internal::CaptureStderr();
        const QImage image = decodePicture(bytes, "logo.jpg");
        const std::string report = testing::internal::GetCapturedStderr();
        EXPECT_TRUE(image.isNull());
        EXPECT_EQ(report.substr(0, prefix.size()), prefix);
        // The prefix and the line end alone are not enough; at least one character of explanation
        // must stand between them.
        EXPECT_GT(report.size(), prefix.size() + 1);
        EXPECT_EQ(report.back(), '\n');
        EXPECT_EQ(report.find('\n'), report.size() - 1);  // one line
    }
    // The counterpart: the complete bytes decode to the same image as the embedded picture, with
    // nothing written to stderr.
    testing::internal::CaptureStderr();
    EXPECT_EQ(decodePicture(logo, "logo.jpg"), embeddedLogo);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

}  // namespace
}  // namespace abitur

int main(int argc, char** argv) {
    // The icon needs a QGuiApplication; the tests need no screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        // This has to come before the QGuiApplication, which picks its platform when it is
        // constructed. A platform already set in the environment is kept.
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // Qt removes the arguments it knows from argc and argv, and GoogleTest then reads the rest.
    // The object lives until all tests have run, as the pixmaps of the icon test need it.
    QGuiApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
