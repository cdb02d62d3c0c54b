#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

#include "engine/move.h"
#include "engine/solitaire_rules.h"

class clRandom;

// A headless screen of the variant at the position reached from `deal` by
// the records `played` (as a history holds them, each checked by the
// rules), dealing from `generator` and playing with the player's options
// (nothing saved, nothing asked). The records are played as the player made
// them, so the score is the points they earned on the deal (from 0: what an
// earlier round or an undo did to the score is not known here). Null when
// the variant is unknown or a record is refused.
std::unique_ptr<clSolitaireRules> PositionScreen(std::string_view displayName, std::int32_t deal,
                                                 std::span<const clMove> played,
                                                 const clPlayOptions& options, clRandom& generator);
