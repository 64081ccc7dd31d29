/*
 * Renders a line of text into a texture once, when the label is built. The font is opened at three
 * pixels per unit, the text is cut to the width allowed, and the picture's size is divided by the
 * same factor to give the content size. If the font cannot be opened, the label keeps its text but
 * gets no picture.
 */
#include "engine/scene/label.h"

#include <SDL_ttf.h>

#include "engine/core/log.h"
#include "engine/services/files.h"

namespace engine {
namespace {

/// Text is rendered larger than pictures are, because it shows blur sooner.
constexpr float textPixelsPerUnit = 3;

std::string shortenedToFit(TTF_Font* font, const std::string& text, int width) {
    constexpr std::size_t longestWorthMeasuring = 200;
    std::size_t kept = std::min(text.size(), longestWorthMeasuring);
    while (true) {
        while (kept > 0 && (text[kept] & 0xc0) == 0x80) --kept;  // Never in the middle of a letter.
        // Lengths count bytes, so text over 200 bytes gets the ellipsis whatever its width.
        std::string line = text.substr(0, kept) + (kept < text.size() ? "…" : "");
        int needed = 0;
        TTF_SizeUTF8(font, line.c_str(), &needed, nullptr);
        if (needed <= width || kept == 0) return line;
        // Shrinks in proportion: 40 bytes needing 400 pixels where 300 are allowed become 30. As
        // `needed` exceeds `width`, `kept` falls each time and the loop ends.
        kept = kept * width / needed;
    }
}

std::optional<Image> render(const std::string& text, const TextStyle& style) {
    const std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)> font(
        TTF_OpenFont(files().assetPath(style.font).c_str(),
                     static_cast<int>(style.size * textPixelsPerUnit)),
        TTF_CloseFont);
    if (!font) {
        logMissingAsset(style.font);
        return std::nullopt;
    }
    const glm::vec<4, Uint8> ink = style.colour * 255.0f;
    const std::string line =
        shortenedToFit(font.get(), text, static_cast<int>(style.maxWidth * textPixelsPerUnit));
    return takeSurface(
        TTF_RenderUTF8_Blended(font.get(), line.c_str(), {ink.r, ink.g, ink.b, ink.a}));
}

}  // namespace

Label::Label(std::string text, const TextStyle& style)
    : Sprite(nullptr, {}), text_(std::move(text)) {
    // The font must be closed before `TTF_Quit`; `render` sees to that by owning it locally.
    TTF_Init();
    auto image = render(text_, style);
    TTF_Quit();
    if (!image) return;
    contentSize = Vec2{image->size} / textPixelsPerUnit;
    setTexture(std::make_shared<Texture>(std::move(*image)));
}

}  // namespace engine
