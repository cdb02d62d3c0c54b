#pragma once

#include <QString>
#include <cstdint>

#include "engine/solitaire_rules.h"

// The words the keyboard cursor and assistive technology use for what lies
// on the table, translated.

// "Seven of Hearts", "Joker"; "face-down card" for a card showing its back.
QString CardName(std::int32_t value, bool faceDown = false);
// "Tableau 3", "Foundation 1", "Stock", "Waste", "Reserve 2", "Pile 1".
QString PileName(const clSolitaireRules::clPileFace& face);
// The pile's name for a location of the rules' typed lists.
QString PileName(const clLocation& location);
// What lies on a pile: "empty", "7 cards, 3 face up".
QString PileContents(const clSolitaireRules::clPileFace& face);
