#pragma once

#include "app/design_layer.h"

namespace cindrovale {

/// The house banner: shows the maker's other games in turn wherever the host's banner does not.
class MyAds : public DesignLayer {
public:
    static constexpr int bannerTag = 500;

    static void addTo(Node& scene);

    MyAds();

    void init() override;
    void onTouchesBegan(const Touch& touch) override;
    void onTouchesEnded(const Touch& touch) override;

private:
    Vec2 stripCentre() const;
    void checkSchedule();
    void showOwnBanner(bool on);
    void countTowardsRotation();
    /// Shows the product of `BannerNo`, which every house banner of the run moves on.
    void followRotation();

    Sprite* block = nullptr;
    std::array<Sprite*, 3> banners{};
    Sprite* touchArea = nullptr;
    /// Its opacity tells whether the house banner is on.
    Sprite* getIt = nullptr;
};

}  // namespace cindrovale
