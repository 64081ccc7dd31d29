/*
 * Loads pictures, trims away their transparent surroundings and hands the rest to the renderer.
 * For a packaged picture, the size is read at once and a thread decodes and trims; the first draw
 * then collects the result and uploads it, which keeps SDL's renderer off the decoding thread. The
 * other constructors use the renderer straight away, so it must exist by then.
 */
#include "engine/graphics/texture.h"

#include <glm/common.hpp>

#include <algorithm>
#include <cstring>

#include "engine/core/log.h"
#include "engine/graphics/renderer.h"
#include "engine/services/files.h"

namespace engine {

Texture::Texture(Image image) : size_(image.size) {
    adopt(cutOut(std::move(image)));
}

Texture::Texture(const std::string& asset) : asset_(asset) {
    std::string bytes = readFile(files().assetPath(asset)).value_or("");
    size_ = claimedImageSize(bytes).value_or(PixelSize{});
    if (size_ == PixelSize{}) {
        logMissingAsset(asset);
        return;
    }
    // A future from `std::async` waits in its destructor, so dropping the texture early blocks
    // until decoding ends.
    decoding_ = std::async(std::launch::async, [bytes = std::move(bytes)] {
        auto image = decodeImage(bytes);
        return image ? std::optional(cutOut(std::move(*image))) : std::nullopt;
    });
}

Texture::Texture(PixelSize size)
    : size_(size), levels_{renderer().makeTarget(size)}, content_{{}, size}, isTarget_(true) {}

Texture::Cutout Texture::cutOut(Image image) {
    const auto shows = [](Pixel pixel) { return pixel.a != 0; };
    PixelSize first = image.size;
    PixelSize last{-1, -1};
    for (int row = 0; row < image.size.y; ++row) {
        const Pixel* begin = &image.at(0, row);
        const Pixel* end = begin + image.size.x;
        const Pixel* left = std::find_if(begin, end, shows);
        if (left == end) continue;
        while (!shows(end[-1])) --end;
        first = glm::min(first, PixelSize{left - begin, row});
        last = glm::max(last, PixelSize{end - begin - 1, row});
    }
    // Nothing is visible: an empty cutout makes `adopt` leave the texture without levels, and
    // drawing it does nothing.
    if (last.y < 0) return {};

    // A clear margin keeps the edges soft, in the halved copies too.
    constexpr int margin = 8;
    // If rows and columns 20 to 29 of a 100 by 100 image are visible, 12 to 37 are kept. The size
    // is 26 and the corner (12, 62), counted from the lower left.
    first = glm::max(first - margin, 0);
    last = glm::min(last + margin, image.size - 1);
    const PixelSize size = last - first + 1;
    const PixelSize corner{first.x, image.size.y - 1 - last.y};
    // Rows are packed towards the front of the same buffer. Going from the top is essential, as a
    // row never lands on one still to be moved, though it may overlap itself.
    for (int row = 0; size != image.size && row < size.y; ++row) {
        std::memmove(&image.pixels[static_cast<std::size_t>(row) * size.x],
                     &image.at(first.x, first.y + row), size.x * sizeof(Pixel));
    }
    image.size = size;
    image.pixels.resize(static_cast<std::size_t>(size.x) * size.y);
    if (image.pixels.size() < image.pixels.capacity() / 2) image.pixels.shrink_to_fit();
    const bool opaque = std::ranges::all_of(image.pixels, [](Pixel p) { return p.a == 255; });
    return {std::move(image), corner, opaque};
}

void Texture::adopt(const Cutout& cutout) {
    if (cutout.image.pixels.empty()) return;
    levels_ = {renderer().upload(cutout.image)};
    content_ = {cutout.corner, cutout.corner + cutout.image.size};
    opaque_ = cutout.opaque;
}

void Texture::finishDecoding() {
    // `get` empties the future, so later draws return here and a failure is logged once.
    if (!decoding_.valid()) return;
    if (const auto cutout = decoding_.get()) {
        adopt(*cutout);
    } else {
        logMissingAsset(asset_);
    }
}

TexturePtr TextureCache::get(const std::string& asset) {
    TexturePtr& texture = textures_[asset];
    if (!texture) texture = std::make_shared<Texture>(asset);
    return texture;
}

void TextureCache::removeUnusedTextures() {
    // A count of 1 is the map's own reference.
    std::erase_if(textures_, [](const auto& entry) { return entry.second.use_count() == 1; });
}

TexturePtr loadSavedTexture(const std::string& name) {
    auto image = decodeImage(files().read(name).value_or(""));
    return image ? std::make_shared<Texture>(std::move(*image)) : nullptr;
}

}  // namespace engine
