#pragma once

#include <optional>

#include "engine/solitaire_type.h"
#include "solver/solver.h"

class clSolitaireRules;

// Solves the position on the screen if its game is one of the open FreeCell
// family (FreeCell, Baker's Game, Eight Off, Sea Towers, Penguin, Beleaguered
// Castle and their versions): a best-first search on a compact copy of the
// table, whose winning line is replayed through the game's own rules on a
// fresh screen of the same deal before it is reported won. The screen itself
// is only read. Fast Fan and La Belle Lucie are searched without their
// redeal, which is played on a screen of the game between searches. Nullopt
// when the game is not one this solver models, or for those two when no win
// was found (in half the time, the rest left to the general search).
std::optional<clSolveResult> SolveFreeCellFamily(clSolitaireRules& game,
                                                 const clPlayOptions& options,
                                                 const clSolveLimits& limits);
