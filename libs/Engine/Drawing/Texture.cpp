#include "Engine/Drawing/Texture.h"

#include "Engine/Base/Log.h"
#include "Engine/Base/WorkCounters.h"

#include <GLES2/gl2.h>

#include <algorithm>

namespace engine {
namespace {

bool isWhole(const Image& image)
{
    return image.width > 0 && image.height > 0 &&
           image.pixels.size() == std::size_t(image.width) * image.height;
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
        WorkCounters::count(WorkCounters::shared().texturesUploaded);
        glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, patch.width, patch.height, GL_RGBA, GL_UNSIGNED_BYTE,
                        patch.pixels.data());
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
    WorkCounters::count(WorkCounters::shared().texturesUploaded);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, _width, _height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 _awaitingUpload.pixels.data());
    // The renderer draws opaque pictures without blending, which spares the driver reading what lies
    // beneath.
    _opaque = isWhollyOpaque(_awaitingUpload);
    _awaitingUpload = {};
}

} // namespace engine
