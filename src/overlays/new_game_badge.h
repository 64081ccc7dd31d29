#pragma once

#include "app/design_layer.h"
#include "overlays/web_client.h"

namespace cindrovale {

/// The title's badge for one featured game. It stays hidden until it has the game's icon, which
/// is fetched once and kept for the run.
class NewGameBadge : public Sprite {
public:
    static NewGameBadge* addTo(DesignLayer& title, Vec2 at);

    NewGameBadge();

    /// Opens the game's store page if the badge shows at that point of the title.
    void tapAt(Vec2 point) const;

private:
    void onSingleGameJsonResponse(const HttpResponse& reply);
    void onSingleGameIconResponse(const TexturePtr& icon);
    void showIcon();

    const WebClient web;
    Sprite* badgeIcon;
};

}  // namespace cindrovale
