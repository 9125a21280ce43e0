/*
 * Checks that pictures come back from encoding and decoding, and that cut or oversized files are
 * refused while damaged ones give either nothing or a picture of consistent size. PNG files come
 * from the engine's own encoder; encodeJpeg makes the JPEG ones in memory with libjpeg.
 */
#include "DrawingTest.h"

#include <jpeglib.h>

using namespace engine;

namespace {

// Takes a copy because libjpeg wants writable rows.
std::string encodeJpeg(Image image)
{
    jpeg_compress_struct jpeg{};
    jpeg_error_mgr errors{};
    jpeg.err = jpeg_std_error(&errors);
    jpeg_create_compress(&jpeg);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // libjpeg allocates the buffer and may replace it as the data grows. Pointer and size are
    // final after jpeg_finish_compress, and the caller has to free the buffer.
    jpeg_mem_dest(&jpeg, &buffer, &size);
    jpeg.image_width = image.width;
    jpeg.image_height = image.height;
    jpeg.input_components = 4;
    // Has to be set before jpeg_set_defaults, which picks the file's colour space from it.
    jpeg.in_color_space = JCS_EXT_RGBA;
    jpeg_set_defaults(&jpeg);
    jpeg_set_quality(&jpeg, 100, TRUE);
    jpeg_start_compress(&jpeg, TRUE);
    for (int y = 0; y < image.height; ++y) {
        auto* row = reinterpret_cast<JSAMPROW>(&image.at(0, y));
        jpeg_write_scanlines(&jpeg, &row, 1);
    }
    jpeg_finish_compress(&jpeg);
    jpeg_destroy_compress(&jpeg);
    std::string bytes(buffer, buffer + size);
    std::free(buffer);
    return bytes;
}

} // namespace

using ImageTest = DrawingTest;

TEST_F(ImageTest, APngKeepsPremultipliedPixels)
{
    Image image = quarters(4);
    image.at(3, 0) = premultiplied({255, 128, 0}, 100);

    EXPECT_EQ(Image::decode(image.encodePng()).value().pixels, image.pixels);
}

TEST_F(ImageTest, ReadsAJpeg)
{
    const Image image = Image::decode(encodeJpeg(quarters(32))).value();

    // Both points lie in the middle of a 16-pixel quarter, away from the edges that JPEG blurs.
    EXPECT_THAT(image.at(24, 8), IsAbout(kGreen));
    EXPECT_THAT(image.at(8, 24), IsAbout(kBlue));
}

TEST_F(ImageTest, RefusesFilesThatAreCutShortAndSurvivesDamagedOnes)
{
    constexpr std::size_t kTrailer = 20;
    for (const std::string& whole : {quarters(32).encodePng(), encodeJpeg(quarters(32))}) {
        // Starts with an empty file and ends where 21 bytes are missing; shorter cuts are not
        // tested.
        for (std::size_t at = 0; at + kTrailer < whole.size(); ++at) {
            EXPECT_FALSE(Image::decode(whole.substr(0, at))) << at;

            std::string damaged = whole;
            damaged[at] = char(~damaged[at]);
            // A file with one inverted byte may still decode; then the pixel count has to match
            // the size.
            if (const auto image = Image::decode(damaged)) {
                EXPECT_EQ(std::ssize(image->pixels), image->width * image->height);
            }
        }
    }
}

TEST_F(ImageTest, RefusesOversizedPictures)
{
    const Image wide = Image::filled(Image::kMaxSide + 1, 1, kRed);

    EXPECT_FALSE(Image::decode(wide.encodePng()));
    EXPECT_FALSE(Image::decode(encodeJpeg(wide)));
}
