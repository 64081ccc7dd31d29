/*
 * Rebuilds the skewer of the shared record as children of a given stick, passing over slots that
 * hold no piece, so the result can be shorter than the record.
 */
#include "levels/skewer/skewer_pieces.h"

namespace cindrovale {

std::vector<SkewerPiece> addPieces(Sprite& stick, PieceStage stage) {
    std::vector<SkewerPiece> pieces;
    for (int slot = 0; slot < skewerSlotCount; ++slot) {
        const Piece piece = pieceInSlot(slot);
        if (!piece.exists()) continue;
        const Placement placement{
            .at = posSkewer[slot] - Vec2{40, 0}, .scale = 0.6f, .anchor = Vec2{0, 0.5f}};
        pieces.push_back({piece, stick.add<Sprite>(piece.picture(stage), placement)});
    }
    return pieces;
}

}  // namespace cindrovale
