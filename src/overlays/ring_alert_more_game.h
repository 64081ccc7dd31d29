#pragma once

#include "overlays/web_overlay.h"

namespace cindrovale {

/// The maker's other games, in a scrolling grid. Until their list and all their icons are in the
/// globals it downloads them; after that it opens at once.
class RingAlert_MoreGame : public WebOverlay {
public:
    static constexpr int overlayTag = 1001;

    /// Opens the list over a scene that has turned its own input off, and gets it back through
    /// `RingIndex`.
    static RingAlert_MoreGame* open(Node& scene);
    /// Opens it far out of sight, where it downloads the list and its icons for later.
    static void preload(Node& scene);
    /// Whether the list is saved and all its icons have arrived.
    static bool isReady();

    RingAlert_MoreGame();
    void init() override;

private:
    void buildGrid();
    void addBox(Node& list, int index);
    void popIn();

    void startDownload();
    void onMoreGamesJsonResponse(const HttpResponse& reply);
    void requestNextIcon();
    void onMoreGamesIconResponse(const TexturePtr& icon);
    void giveUp();

    void onwebMoreApp(int index) { openStorePage(webStrMoregameURL[index]); }
    void onwebClose();
    void onwebCloseDelay();
    bool isShowing() const override { return !isPreload && panelSprite && panelSprite->visible; }

    const float panelScale;
    bool isPreload = false;
    Node* connectingLayer = nullptr;
    Sprite* dimSprite = nullptr;
    Sprite* panelSprite = nullptr;
    std::vector<Sprite*> gameIcons;
    /// The next icon to arrive.
    int iconIndex = 0;
};

}  // namespace cindrovale
