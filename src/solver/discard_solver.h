#pragma once

#include <optional>

#include "engine/solitaire_type.h"
#include "solver/solver.h"

class clSolitaireRules;

// Solves the position on the screen if its game is one played by laying
// the piles' top cards on a single heap, a rank up or down from its top card,
// with the stock's cards turned onto the heap one by one (Golf, Putt Putt,
// Driving Range, Night Golf, Black Hole, and Binary Star's two heaps without
// its moves from one to the other): a depth-first search over every position on a
// compact copy of the table, which proves a deal lost when no position
// clears it. A winning line is played through the game's own rules on a
// fresh screen of the same position before it is reported won. The screen
// itself is only read. Nullopt when the game is not one this solver models,
// or the cleared table does not win the round (its score falls short of the
// goal), or Binary Star's deal was not won in three quarters of the time, so
// that the general search may try with what is left.
std::optional<clSolveResult> SolveDiscardFamily(clSolitaireRules& game,
                                                const clPlayOptions& options,
                                                const clSolveLimits& limits);
