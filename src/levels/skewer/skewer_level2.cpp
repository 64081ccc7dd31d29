/*
 * Builds the grilling scene as a chain of steps played in the order they are added: salt, pepper,
 * the turn, salt, pepper and the serving. The steps act on the one skewer sprite and call back
 * into the level to swap the pictures of its pieces from stage to stage. The pieces come from the
 * shared record, which this scene reads and does not change.
 */
#include "levels/skewer/skewer_level2.h"

#include "levels/grill/food_step.h"
#include "levels/grill/shaker_step.h"

namespace cindrovale {
namespace {

/// Where the stick lies, in the grill's space.
constexpr Vec2 stickSpot{272, 393};
constexpr float stickScale = 0.7f;

// Shared by the hops and the life of the powder stream, so that both end together.
constexpr float pourSeconds = 3;

void playStickTap() {
    audio().playEffect("decoration_tap.mp3");
}

}  // namespace

/// The bottle hops along the skewer, pouring all the way.
class Skewer_Level2::Seasoning : public ShakerStep {
public:
    Seasoning(GrillStation& station, Sprite& bottle, const Shaker& shaker)
        : ShakerStep(station, bottle, shaker) {}

private:
    // One sequence holds the whole pour, which keeps sound, powder and motion in step. The shaking
    // sound loops, so it needs the stop at the end.
    void use() override {
        const Jump hops{.height = 20 * station.fitScale, .jumps = 4};
        tool.run(sequence(tipOver(overGrill({395, 421})), toolSound(ToolSound::ShakeLooped),
                          call([this] { startStream(); }),
                          jumpTo(pourSeconds, overGrill({840, 547}), hops),
                          toolSound(ToolSound::StopAll), putAway()));
    }

    // Takes x from the play area and y from the grill, since the two are mapped to the screen
    // separately.
    Vec2 overGrill(Vec2 design) const {
        return {station.playPoint(design).x, station.grillPoint(design).y};
    }

    void startStream() {
        ParticleSystem& stream = addPowder();
        // The timer sits on the stream itself, so the reference it captures is alive whenever it
        // fires.
        stream.scheduleOnce(pourSeconds, [&stream] { stream.removeFromParent(); });
    }
};

/// A tap turns the skewer over, and it browns as it goes.
class Skewer_Level2::Turn : public FoodStep {
public:
    explicit Turn(Skewer_Level2& level) : FoodStep(level), level(level) {}

private:
    void onTap() override {
        playStickTap();
        level.showPieces(PieceStage::Browning);
        food.stopAllActions();
        // A negative height mirrors the skewer. Going from 0.7 to -0.7 it passes through zero,
        // which looks like a turn in the air. The pieces are browning on the way up and grilled
        // from the top of the rise, before the skewer falls back within a second.
        food.run(sequence(together(scaleTo(0.4f, {stickScale, -stickScale}),
                                   moveTo(0.4f, stickSpot + Vec2{0, 100})),
                          call([this] { level.showPieces(PieceStage::Grilled); }),
                          moveTo(1, stickSpot), call([this] { level.sizzle(); }),
                          level.nextStep()));
    }

    Skewer_Level2& level;
};

/// A tap in time stands the skewer up for all to see.
class Skewer_Level2::TakeOff : public ServeWindow {
public:
    explicit TakeOff(Skewer_Level2& level) : ServeWindow(level), level(level) {}

private:
    void serve() override {
        playStickTap();
        Sprite& bar = *level.progressBar;
        bar.run(moveTo(0.5f, {bar.position.x, 1000 * level.fitScaleY}));
        // Undoes the mirroring left by `Turn` in no time, before the skewer is stood up; otherwise
        // it would rotate with its height still negative.
        food.run(sequence(delay(0.5f), level.cheer(), delay(0.5f), scaleTo(0, stickScale),
                          together(rotateTo(1, 270), moveTo(1, {422, 433})),
                          call([this] { level.celebrate(); })));
    }

    void showBurnt() override { level.showPieces(PieceStage::Burnt); }

    Skewer_Level2& level;
};

Skewer_Level2::Skewer_Level2()
    : GrillStation({.interstitial = AdmobHelper::loadAdmob, .playAreaCentre = 489}) {}

void Skewer_Level2::addSprites() {
    addGrill(fitScale, playPoint(440, 596));
    addFood("stick.png", stickSpot, {.at = stickSpot, .scale = stickScale, .rotation = -10});
    // Needs `foodSprite`, so it follows `addFood`. The pieces become its children and share its
    // turning and lifting.
    skewerPieces = addPieces(*foodSprite, PieceStage::Raw);
    Sprite& saltBottle = ShakerStep::addBottle(*this, saltShaker);
    Sprite& pepperBottle = ShakerStep::addBottle(*this, pepperShaker);
    // Both sides use the same two bottles, but each pour is a step of its own.
    const auto seasonOneSide = [&] {
        addStep(std::make_unique<Seasoning>(*this, saltBottle, saltShaker));
        addStep(std::make_unique<Seasoning>(*this, pepperBottle, pepperShaker));
    };

    seasonOneSide();
    addStep(std::make_unique<Turn>(*this));
    seasonOneSide();
    addStep(std::make_unique<TakeOff>(*this));
}

void Skewer_Level2::showPieces(PieceStage stage) {
    // Changes the pictures in place, so the pieces keep their positions on the stick.
    for (const auto& [piece, sprite] : skewerPieces) sprite->setPicture(piece.picture(stage));
}

void Skewer_Level2::celebrate() {
    dropRibbons();
    nextMenuItem->run(
        sequence(delay(1), call([this] { revealNext(Burst::Sparkle); }), inputOn(), praise()));
}

void Skewer_Level2::Next_Wait(Exit exit) {
    // The record is untouched, so a replay grills the same skewer again from raw.
    if (exit == Exit::Replay) return ScreenManager::onSkewer_Level2();
    TouchStatus(false);
    ScreenManager::onSkewer_Level3();
}

void Skewer_Level2::logRelease(Vec2 touchLocation) const {
    logPoint("Move", touchLocation);
    logPoint("nodeGrill", grillSprite->convertToNodeSpace(touchLocation));
}

}  // namespace cindrovale
