#pragma once

#include <algorithm>

#include "app/admob_helper.h"
#include "app/design_layer.h"
#include "overlays/web_client.h"

namespace cindrovale {

/// What the poster and the more-games list share.
class WebOverlay : public DesignLayer {
public:
    /// Whether a poster or a more-games list stands over the scene, where a child can see it.
    static bool isOnScreen(const Node& scene) {
        return std::ranges::any_of(scene.children(), [](const auto& child) {
            const auto* overlay = dynamic_cast<const WebOverlay*>(child.get());
            return overlay && overlay->isShowing();
        });
    }

    void onTouchesMoved(const Touch& touch) override { logPoint("Move", touch.location); }

protected:
    static constexpr int dimOpacity = 145;

    /// `modeGlobal` is where the opener has written what it wants of the overlay.
    WebOverlay(WebDocument document, int& modeGlobal) : web(*this, document), mode(modeGlobal) {
        textureCache().removeUnusedTextures();
    }

    void TouchStatus(bool on) { touchListener.enabled = on; }

    /// Whether it shows its poster or its list yet, or still.
    virtual bool isShowing() const = 0;

    /// Gives the scene its input back; replies that are still to come no longer count.
    void handBack() {
        mode = 0;
        RingIndex = overlayClosedCode;
    }

    void leave() {
        handBack();
        removeFromParent();
    }

    static Button* addButton(Node& parent, const std::string& file, const Placement& placement,
                             std::function<void()> onClick) {
        auto* button = parent.add<Button>(file, placement);
        button->pressZoom = 0.01f;
        button->onClick = std::move(onClick);
        return button;
    }

    static void openStorePage(const std::string& link) {
        playTapSound();
        AdmobHelper::showMoreApps(link);
        logDebug("Request to: %s", link.c_str());
    }

    const WebClient web;
    int& mode;
};

}  // namespace cindrovale
