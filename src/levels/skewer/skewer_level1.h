#pragma once

#include "frame/level_frame.h"
#include "levels/skewer/pantry.h"

namespace cindrovale {

/// Threading: the child picks six pieces from the pantry, and drags each to the tip of the stick.
/// It writes the skewer record.
class Skewer_Level1 : public LevelFrame {
public:
    Skewer_Level1();

    void onTouchesBegan(const Touch& touch) override;
    void onTouchesMoved(const Touch& touch) override;
    void onTouchesEnded(const Touch& touch) override;

private:
    /// Switches the pantry too.
    void switchInput(bool on) override;
    void addPanels() override;
    void addSprites() override;
    void Next_Wait(Exit exit) override;

    /// The pantry answers only while no piece is waiting and the stick has room.
    bool wantsPiece() const { return !draggedPiece && threadedCount < skewerSlotCount; }
    void btnAction(int category);
    void pick(Piece piece);
    void showTheWay();
    void flyBack();
    bool probeTouchesTip() const;
    void thread(Vec2 stickPoint);
    /// Writes the next slot of the record, and returns where its piece comes to rest.
    Vec2 recordPiece(float width);
    void finish();

    Sprite& hand() { return *handSprites[6]; }

    const Vec2 stickTarget = playPoint(980, 550);
    /// Where a loose piece waits.
    const Vec2 pieceStartPos = playPoint(512, 430);

    Pantry* pantry = nullptr;
    Sprite* stickSprite = nullptr;
    Sprite* detectProbe = nullptr;
    /// The loose piece, from its picking until it is threaded.
    Sprite* draggedPiece = nullptr;
    Piece pickedPiece;
    /// The touch that holds the loose piece.
    std::optional<int> finger;
    std::array<Sprite*, skewerSlotCount> pieceSprites{};
    int threadedCount = 0;
};

}  // namespace cindrovale
