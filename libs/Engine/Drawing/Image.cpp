/*
 * Decodes PNG and JPEG bytes into rows of RGBA pixels and encodes such pixels as PNG. In memory
 * the colours are multiplied by their alpha, while PNG stores them straight, so decoding
 * multiplies and encoding divides again. The leading bytes choose the decoder, and failures come
 * back as an empty result rather than an exception from the image libraries.
 */
#include "Engine/Drawing/Image.h"

#include "Engine/Services/Files.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>

// The JPEG headers rely on <cstdio> and on this order.
#include <jpeglib.h>

#include <jerror.h>
#include <png.h>

namespace engine {
namespace {

constexpr std::string_view kPngSignature = "\x89PNG";
constexpr std::string_view kJpegSignature = "\xFF\xD8";

// Both decoders ask this as soon as the header is read, before memory for the pixels is set aside.
bool isAcceptable(unsigned width, unsigned height)
{
    return width > 0 && height > 0 && width <= Image::kMaxSide && height <= Image::kMaxSide;
}

// Undoes the multiplication by alpha, rounding to the nearest: a channel of 50 at alpha 100 gives
// (12750 + 50) / 100 = 128. Alpha 0 would divide by zero, and 255 has nothing to undo. A channel
// larger than its alpha would pass 255, hence the limit.
Rgba straightened(Rgba pixel)
{
    if (pixel.a == 0 || pixel.a == 255)
        return pixel;
    const auto restored = [&](int channel) {
        return std::uint8_t(std::min(255, (channel * 255 + pixel.a / 2) / pixel.a));
    };
    return {restored(pixel.r), restored(pixel.g), restored(pixel.b), pixel.a};
}

std::optional<Image> decodePng(std::string_view bytes)
{
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size()))
        return std::nullopt;
    if (!isAcceptable(png.width, png.height)) {
        // Needed only when reading is given up halfway; a failed start and the finishing call
        // release libpng's memory themselves.
        png_image_free(&png);
        return std::nullopt;
    }
    png.format = PNG_FORMAT_RGBA;
    // Makes libpng take 16-bit files that do not state their encoding as sRGB rather than linear.
    png.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
    Image image = Image::filled(png.width, png.height, {});
    // A row stride of 0 means rows without gaps, which is how the image keeps its pixels.
    if (!png_image_finish_read(&png, nullptr, image.pixels.data(), 0, nullptr))
        return std::nullopt;
    for (Rgba& pixel : image.pixels) {
        if (pixel.a != 255)
            pixel = premultiplied({pixel.r, pixel.g, pixel.b}, pixel.a);
    }
    return image;
}

/// Holds libjpeg's state, and turns its errors, which would end the process, into a return value.
class JpegDecoder {
public:
    JpegDecoder()
    {
        // This fills in the whole error table, so the two replacements below must come after it.
        _jpeg.err = jpeg_std_error(&_errors);
        // Lets the static giveUp find its way back to this object. The library holds pointers into
        // the object, which is why it cannot be copied.
        _jpeg.client_data = this;
        _errors.error_exit = giveUp;
        _errors.emit_message = [](j_common_ptr jpeg, int) {
            // A file that is cut short is only worth a warning to the library, which pads it with grey.
            if (jpeg->err->msg_code == JWRN_JPEG_EOF)
                giveUp(jpeg);
        };
    }
    JpegDecoder(const JpegDecoder&) = delete;
    // Frees the library's memory however decoding ended: with success, a refused size or a jump.
    ~JpegDecoder() { jpeg_destroy_decompress(&_jpeg); }

    // Every library error jumps back to the setjmp, which then returns 1 and ends the call with
    // false. By then the image may be partly filled, so it is of use only when the result is true.
    bool decode(std::string_view bytes, Image& image)
    {
        // The jump runs no destructors, so nothing below may hold an object across a library call.
        if (setjmp(_onError))
            return false;
        jpeg_create_decompress(&_jpeg);
        jpeg_mem_src(&_jpeg, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
        jpeg_read_header(&_jpeg, TRUE);
        if (!isAcceptable(_jpeg.image_width, _jpeg.image_height))
            return false;
        // Has to come after the header, which sets a default, and before decompression starts. The
        // alpha is filled with 255, so these pixels need no multiplying.
        _jpeg.out_color_space = JCS_EXT_RGBA;
        jpeg_start_decompress(&_jpeg);
        image = Image::filled(_jpeg.output_width, _jpeg.output_height, {});
        while (_jpeg.output_scanline < _jpeg.output_height) {
            // The library writes each row straight into the image, whose pixels are four bytes in
            // the same order.
            auto* row = reinterpret_cast<JSAMPROW>(&image.at(0, _jpeg.output_scanline));
            jpeg_read_scanlines(&_jpeg, &row, 1);
        }
        return true;
    }

private:
    static void giveUp(j_common_ptr jpeg)
    {
        std::longjmp(static_cast<JpegDecoder*>(jpeg->client_data)->_onError, 1);
    }

    jpeg_decompress_struct _jpeg{};
    jpeg_error_mgr _errors{};
    std::jmp_buf _onError;
};

} // namespace

Image Image::filled(int width, int height, Rgba color)
{
    // Widening the first factor makes the product a size_t, so it cannot overflow an int.
    return {width, height, std::vector<Rgba>(std::size_t(width) * height, color)};
}

std::optional<Image> Image::decode(std::string_view bytes)
{
    if (bytes.starts_with(kPngSignature))
        return decodePng(bytes);
    if (Image image; bytes.starts_with(kJpegSignature) && JpegDecoder().decode(bytes, image))
        return image;
    return std::nullopt;
}

std::string Image::encodePng() const
{
    if (pixels.empty())
        return {};
    // A copy, because the image itself keeps its multiplied colours.
    std::vector<Rgba> straight = pixels;
    for (Rgba& pixel : straight)
        pixel = straightened(pixel);

    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = width;
    png.height = height;
    png.format = PNG_FORMAT_RGBA;
    // An upper bound for the encoded size, which lets one call do the writing. That call replaces
    // it with the true size, and the string is cut to that.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
    std::string bytes(size, '\0');
    if (!png_image_write_to_memory(&png, bytes.data(), &size, false, straight.data(), 0, nullptr))
        return {};
    bytes.resize(size);
    return bytes;
}

bool Image::writePng(const std::string& path) const
{
    const std::string bytes = encodePng();
    // Empty bytes mean that encoding failed or there were no pixels; the file is then left
    // untouched.
    return !bytes.empty() && Files::writeAtomically(path, bytes);
}

} // namespace engine
