#pragma once

#include "levels/skewer/skewer_record.h"
#include "support/player.h"

namespace cindrovale {

/// Threads two meats, two vegetables and two fruits, watching videos for the locked ones among
/// them, and presses Next.
void playThreading(Player& player);

/// Seasons the skewer, turns it, seasons it again, takes it off in time and presses Next.
void playSkewerGrill(Player& player);

/// Shows the piece's category, scrolls to its tray and taps that.
void tapTray(Player& player, Piece piece);
/// Where the point of the stick is on the screen.
Vec2 tipOfStick();
/// Picks a piece, drags it to the tip of the stick and waits until it has slid home.
void threadPiece(Player& player, Piece piece);

}  // namespace cindrovale
