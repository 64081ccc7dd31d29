#pragma once

#include "engine/core/geometry.h"

namespace cindrovale {

using namespace engine;

/// The scenes are laid out for a screen of this size.
constexpr Vec2 designSpace{1024, 768};

constexpr auto backgroundMusic = "carnival fair food.mp3";
/// The picture of the dressed plate, in the writable directory.
constexpr auto photoFile = "RenderedImage.jpg";

namespace orientation {
constexpr int landscape = 1;
constexpr int portrait = 2;
}  // namespace orientation

constexpr int overlayClosedCode = 20;

namespace overlayKind {
constexpr int socialPanel = 3;
constexpr int exitPrompt = 51;
constexpr int videoPrompt = 61;
}  // namespace overlayKind

namespace posterMode {
constexpr int fetch = 201;
constexpr int cached = 202;
}  // namespace posterMode

/// The only mode of the more-games overlay.
constexpr int moreGamesOpen = 200;

namespace posterState {
constexpr int onScreen = 1;
constexpr int closed = 2;
constexpr int idle = 3;
}  // namespace posterState

}  // namespace cindrovale
