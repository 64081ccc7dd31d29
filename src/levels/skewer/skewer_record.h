#pragma once

#include <string>

#include "app/globals.h"
#include "engine/core/log.h"

/// The skewer that is handed from scene to scene in `skewer_Food_Type`, `skewer_Food_Index` and
/// `posSkewer`, and the pictures of its pieces. Slot 0 is the piece nearest the handle.
namespace cindrovale {

constexpr int skewerSlotCount = 6;

namespace pieceCategory {
constexpr int meat = 1;
constexpr int vegetable = 2;
constexpr int fruit = 3;
}  // namespace pieceCategory

/// How a piece looks. The value is the last digit of its picture's name.
enum class PieceStage { Loose, Raw, Browning, Grilled, Burnt };

/// One kind of piece: a `pieceCategory`, and an item number counted from 1.
struct Piece {
    int category = pieceCategory::meat;
    int item = 1;

    bool exists() const {
        return category >= pieceCategory::meat && category <= pieceCategory::fruit;
    }

    std::string buttonPicture() const { return name() + ".png"; }
    std::string picture(PieceStage stage) const {
        return formatted("%s_animation%d.png", name().c_str(), static_cast<int>(stage));
    }

private:
    std::string name() const {
        constexpr std::array words{"meat", "vegetable", "fruit"};
        return formatted("%s%d", words.at(category - 1), item);
    }
};

/// What the record holds in that slot. Only a piece that `exists` has pictures.
inline Piece pieceInSlot(int slot) {
    return {skewer_Food_Type.at(slot), skewer_Food_Index.at(slot)};
}

}  // namespace cindrovale
