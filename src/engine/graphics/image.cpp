/*
 * Turns PNG and JPEG bytes into premultiplied RGBA pixels and back. Decoding starts with the size
 * claimed in the header, so files of another kind, or with an unfit size, are refused before
 * memory is taken for their pixels. A PNG is then read by libpng straight into the image, while a
 * JPEG passes through an SDL surface. Both encoders work on their own copy of the image, which
 * SDL_image writes out into a string.
 */
#include "engine/graphics/image.h"

#include <SDL.h>
#include <SDL_image.h>
#include <png.h>

#include <algorithm>
#include <memory>

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr int jpegQuality = 90;

int bigEndian(std::string_view bytes, std::size_t offset, std::size_t length) {
    std::uint32_t value = 0;
    for (const unsigned char byte : bytes.substr(offset, length)) value = value << 8 | byte;
    return static_cast<int>(value);
}

// Walks the segments after the two opening bytes until a frame header turns up, which holds the
// height before the width. A segment is skipped by its own length plus the two marker bytes, and a
// fill byte of 0xff by one.
std::optional<PixelSize> claimedJpegSize(std::string_view bytes) {
    for (std::size_t at = 2; at + 9 <= bytes.size() && bigEndian(bytes, at, 1) == 0xff;) {
        const int marker = bigEndian(bytes, at + 1, 1);
        if (marker >= 0xc0 && marker <= 0xc2) {
            return PixelSize{bigEndian(bytes, at + 7, 2), bigEndian(bytes, at + 5, 2)};
        }
        // Only segments that the decoder skips the same way may stand before the frame header.
        const bool hasLength = marker == 0xc4 || (marker >= 0xdb && marker != 0xff);
        if (!hasLength && marker != 0xff) break;
        at += hasLength ? 2 + bigEndian(bytes, at + 2, 2) : 1;
    }
    return std::nullopt;
}

// Rounds to the nearest step: 200 at alpha 128 becomes 25727 / 255 = 100. Clear pixels lose their
// colour altogether, so nothing hidden can bleed into smoothed edges.
void premultiply(Pixel& pixel) {
    if (pixel.a == 0) pixel = {};
    if (pixel.a == 0 || pixel.a == 255) return;
    for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) {
        *channel = static_cast<std::uint8_t>((*channel * pixel.a + 127) / 255);
    }
}

// Precision lost to premultiplying stays lost: 100 at alpha 128 comes back as 199, not 200. The
// cap matters for colour channels greater than their alpha, which would overflow a byte.
void unpremultiply(Pixel& pixel) {
    if (pixel.a == 0 || pixel.a == 255) return;
    for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) {
        *channel =
            static_cast<std::uint8_t>(std::min(255, (*channel * 255 + pixel.a / 2) / pixel.a));
    }
}

// The surface borrows the image's pixels, so the image must outlive it and keep its vector
// unchanged.
Surface viewOf(Image& image) {
    return {SDL_CreateRGBSurfaceWithFormatFrom(image.pixels.data(), image.size.x, image.size.y, 32,
                                               image.size.x * 4, SDL_PIXELFORMAT_RGBA32),
            SDL_FreeSurface};
}

/// Straight into the image: going through a surface would take twice the memory, and longer.
std::optional<Image> decodePng(std::string_view bytes) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) return std::nullopt;
    png.format = PNG_FORMAT_RGBA;
    png.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
    Image image({png.width, png.height});
    if (!png_image_finish_read(&png, nullptr, image.pixels.data(), 0, nullptr)) return std::nullopt;
    for (Pixel& pixel : image.pixels) premultiply(pixel);
    return image;
}

std::optional<Image> decodeJpeg(std::string_view bytes) {
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_Surface* surface = IMG_LoadJPG_RW(stream);
    SDL_RWclose(stream);
    return takeSurface(surface);
}

template <class Save>
std::optional<std::string> encode(Image& image, Save save) {
    std::string bytes;
    SDL_RWops stream{};
    stream.hidden.unknown.data1 = &bytes;
    // Appending is all this stream can do. It lives on the stack, which is why the savers are
    // told, with a 0, not to close it.
    stream.write = [](SDL_RWops* self, const void* data, std::size_t size, std::size_t count) {
        static_cast<std::string*>(self->hidden.unknown.data1)
            ->append(static_cast<const char*>(data), size * count);
        return count;
    };
    const Surface surface = viewOf(image);
    if (!surface || save(surface.get(), &stream) != 0) return std::nullopt;
    return bytes;
}

}  // namespace

std::optional<PixelSize> claimedImageSize(std::string_view bytes) {
    if (bytes.size() >= 24 && bytes.starts_with("\x89PNG") && bytes.substr(12, 4) == "IHDR") {
        return PixelSize{bigEndian(bytes, 16, 4), bigEndian(bytes, 20, 4)};
    }
    return bytes.starts_with("\xff\xd8") ? claimedJpegSize(bytes) : std::nullopt;
}

std::optional<Image> decodeImage(std::string_view bytes, int longestSide) {
    const auto size = claimedImageSize(bytes);
    // A side of 2^31 or more turns negative in `bigEndian`, and so fails the lower bound.
    if (!size || std::min(size->x, size->y) < 1 || std::max(size->x, size->y) > longestSide) {
        return std::nullopt;
    }
    return bytes.starts_with("\x89") ? decodePng(bytes) : decodeJpeg(bytes);
}

std::optional<Image> takeSurface(SDL_Surface* surface) {
    const Surface source(surface, SDL_FreeSurface);
    if (!source) return std::nullopt;
    Image image({source->w, source->h});
    // With blending on, the blit would already multiply colour by alpha, and the loop below would
    // do so again.
    SDL_SetSurfaceBlendMode(source.get(), SDL_BLENDMODE_NONE);
    if (SDL_BlitSurface(source.get(), nullptr, viewOf(image).get(), nullptr) != 0) {
        return std::nullopt;
    }
    for (Pixel& pixel : image.pixels) premultiply(pixel);
    return image;
}

std::optional<std::string> encodePng(Image image) {
    for (Pixel& pixel : image.pixels) unpremultiply(pixel);
    return encode(image, [](auto* surface, auto* to) { return IMG_SavePNG_RW(surface, to, 0); });
}

// Colours stay premultiplied here, so once alpha is dropped, clear parts look as if laid over
// black.
std::optional<std::string> encodeJpeg(Image image) {
    return encode(
        image, [](auto* surface, auto* to) { return IMG_SaveJPG_RW(surface, to, 0, jpegQuality); });
}

}  // namespace engine
