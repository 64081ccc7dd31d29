#pragma once

#include "overlays/web_overlay.h"

namespace cindrovale {

/// The web service's poster, sliding up over a darkening backdrop. Five of them take turns, and
/// each is kept in a file of its own.
class RingAlert : public WebOverlay {
public:
    static constexpr int overlayTag = 102;

    /// Opens the poster in that `posterMode`. It hands input back through `RingIndex`.
    static void open(Node& scene, int mode);
    /// Whether there is a poster for `posterMode::cached` to show.
    static bool isLastPosterCached();

    RingAlert();
    void init() override;
    void onTouchesBegan(const Touch& touch) override;

private:
    void buildFrame();
    void showLastPoster();
    void onPosterJsonResponse(const HttpResponse& reply);
    void showCachedPoster();
    void onPosterImageResponse(const TexturePtr& picture);
    void showPoster(const TexturePtr& picture);
    void generatePosterImage();
    void onwebClose();
    void onwebCloseDelay();
    bool isShowing() const override { return posterSprite && posterSprite->visible; }

    /// A step that moves the poster to that design height.
    Action slideTo(float seconds, float y) const { return moveTo(seconds, point(512, y)); }

    const int turn;
    /// The turn's file holds the poster on show.
    bool isSaved = false;
    Sprite* posterSprite = nullptr;
    Button* closeButton = nullptr;
};

}  // namespace cindrovale
