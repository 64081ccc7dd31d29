#pragma once

#include "levels/grill/grill_station.h"
#include "levels/skewer/skewer_pieces.h"

namespace cindrovale {

/// Grilling the skewer of the record: salt and pepper, a turn, salt and pepper again, and off the
/// grill before it burns.
class Skewer_Level2 : public GrillStation {
public:
    Skewer_Level2();

private:
    class Seasoning;
    class Turn;
    class TakeOff;

    void addSprites() override;
    void Next_Wait(Exit exit) override;
    void playPickUpSound() override { audio().playEffect("tool_pick_up.mp3"); }
    void playLetGoSound() override { audio().playEffect("tool_back_to_place.mp3"); }
    void logRelease(Vec2 touchLocation) const override;

    void showPieces(PieceStage stage);
    void celebrate();

    std::vector<SkewerPiece> skewerPieces;
};

}  // namespace cindrovale
