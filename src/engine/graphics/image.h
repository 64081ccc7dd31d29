#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/geometry.h"

struct SDL_Surface;

namespace engine {

/// Red, green and blue are premultiplied by alpha.
struct Pixel {
    std::uint8_t r, g, b, a;

    bool operator==(const Pixel&) const = default;
};

/// Pixels in memory, row by row from the top.
struct Image {
    PixelSize size{};
    std::vector<Pixel> pixels;

    Image() = default;
    explicit Image(PixelSize extent)
        : size(extent), pixels(static_cast<std::size_t>(extent.x) * extent.y) {}

    Pixel& at(int column, int row) { return pixels[row * size.x + column]; }
    const Pixel& at(int column, int row) const { return pixels[row * size.x + column]; }
};

/// The size that a PNG or JPEG file claims to have; none for anything else.
std::optional<PixelSize> claimedImageSize(std::string_view bytes);

/// Decodes a PNG or JPEG file, unless it claims a side longer than `longestSide`.
std::optional<Image> decodeImage(std::string_view bytes, int longestSide = 8192);

/// Copies and frees a surface, which may be null.
std::optional<Image> takeSurface(SDL_Surface* surface);

std::optional<std::string> encodePng(Image image);

/// Baseline, quality 90, without alpha.
std::optional<std::string> encodeJpeg(Image image);

}  // namespace engine
