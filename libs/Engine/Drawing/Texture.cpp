#include "Engine/Drawing/Texture.h"

#include "Engine/Base/Log.h"
#include "Engine/Base/WorkCounters.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace engine {
namespace {

bool isWhole(const Image& image)
{
    return image.width > 0 && image.height > 0 &&
           image.pixels.size() == std::size_t(image.width) * image.height;
}

/// Sends the pixels to the bound texture: the whole of it, or the patch at (x, y).
void upload(const Image& image, bool whiteOnly, bool whole, int x = 0, int y = 0)
{
    GLenum format = GL_RGBA;
    const void* bytes = image.pixels.data();
    std::vector<std::uint8_t> brightnessAndOpacity;
    if (whiteOnly) {
        brightnessAndOpacity.reserve(image.pixels.size() * 2);
        for (const Rgba pixel : image.pixels) {
            brightnessAndOpacity.push_back(pixel.r);
            brightnessAndOpacity.push_back(pixel.a);
        }
        format = GL_LUMINANCE_ALPHA;
        bytes = brightnessAndOpacity.data();
        // Rows of two bytes a pixel need not end on four.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    }
    WorkCounters::count(WorkCounters::shared().texturesUploaded);
    if (whole)
        glTexImage2D(GL_TEXTURE_2D, 0, GLint(format), image.width, image.height, 0, format, GL_UNSIGNED_BYTE,
                     bytes);
    else
        glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, image.width, image.height, format, GL_UNSIGNED_BYTE, bytes);
}

/// Rows are looked at whole, which is quick, and the first row with a see-through pixel ends the search,
/// which comes soon in most pictures that have any.
bool isWhollyOpaque(const Image& image)
{
    for (int y = 0; y < image.height; ++y) {
        const Rgba* row = image.pixels.data() + std::size_t(y) * image.width;
        std::uint8_t alphas = 255;
        for (int x = 0; x < image.width; ++x)
            alphas &= row[x].a;
        if (alphas != 255)
            return false;
    }
    return true;
}

} // namespace

Texture::Texture(Image image, float scale)
    : _width(image.width), _height(image.height), _scale(scale), _awaitingUpload(std::move(image))
{
}

Texture::~Texture()
{
    if (_name)
        glDeleteTextures(1, &_name);
}

bool Texture::init()
{
    return isWhole(_awaitingUpload) && _scale > 0;
}

void Texture::update(int x, int y, const Image& patch)
{
    if (patch.pixels.empty())
        return;
    if (!isWhole(patch) || x < 0 || y < 0 || patch.width > _width - x || patch.height > _height - y) {
        logWarning("a {}x{} patch at {},{} does not fit a {}x{} texture", patch.width, patch.height, x, y,
                   _width, _height);
        return;
    }
    if (_name) {
        bind();
        _opaque = _opaque && isWhollyOpaque(patch);
        upload(patch, _whiteOnly, /*whole*/ false, x, y);
        return;
    }
    for (int row = 0; row < patch.height; ++row)
        std::copy_n(patch.pixels.begin() + row * patch.width, patch.width, &_awaitingUpload.at(x, y + row));
}

void Texture::bind() const
{
    if (_name) {
        glBindTexture(GL_TEXTURE_2D, _name);
        return;
    }
    glGenTextures(1, &_name);
    glBindTexture(GL_TEXTURE_2D, _name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    upload(_awaitingUpload, _whiteOnly, /*whole*/ true);
    // The renderer draws opaque pictures without blending, which spares the driver reading what lies
    // beneath.
    _opaque = isWhollyOpaque(_awaitingUpload);
    _awaitingUpload = {};
}

} // namespace engine
