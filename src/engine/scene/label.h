#pragma once

#include "engine/scene/sprite.h"

namespace engine {

struct TextStyle {
    /// A packaged font file.
    std::string font;
    float size;
    Colour colour{0, 0, 0, 1};
    /// Longer text is cut short with an ellipsis.
    float maxWidth = 1024;
};

/// One line of text.
class Label : public Sprite {
public:
    Label(std::string text, const TextStyle& style);

    const std::string& text() const { return text_; }

private:
    std::string text_;
};

}  // namespace engine
