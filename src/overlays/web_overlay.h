#pragma once

#include "app/admob_helper.h"
#include "app/design_layer.h"
#include "overlays/web_client.h"

namespace cindrovale {

/// What the poster and the more-games list share.
class WebOverlay : public DesignLayer {
public:
    void onTouchesMoved(const Touch& touch) override { logPoint("Move", touch.location); }

protected:
    static constexpr int dimOpacity = 145;

    /// `modeGlobal` is where the opener has written what it wants of the overlay.
    WebOverlay(WebDocument document, int& modeGlobal) : web(*this, document), mode(modeGlobal) {
        textureCache().removeUnusedTextures();
    }

    void TouchStatus(bool on) { touchListener.enabled = on; }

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
