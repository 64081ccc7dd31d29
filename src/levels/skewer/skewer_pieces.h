#pragma once

#include "engine/scene/sprite.h"
#include "levels/skewer/skewer_record.h"

namespace cindrovale {

struct SkewerPiece {
    Piece piece;
    Sprite* sprite;
};

/// Puts the pieces of the record on a bare stick, as the grill and the table show them.
std::vector<SkewerPiece> addPieces(Sprite& stick, PieceStage stage);

}  // namespace cindrovale
