#include "shell/table_names.h"

#include <QCoreApplication>
#include <algorithm>
#include <array>

#include "toolkit/qt_translate.h"

namespace {

constexpr std::array<const char*, 13> kRanks = {
    QT_TRANSLATE_NOOP("clTableNames", "Ace"),   QT_TRANSLATE_NOOP("clTableNames", "Two"),
    QT_TRANSLATE_NOOP("clTableNames", "Three"), QT_TRANSLATE_NOOP("clTableNames", "Four"),
    QT_TRANSLATE_NOOP("clTableNames", "Five"),  QT_TRANSLATE_NOOP("clTableNames", "Six"),
    QT_TRANSLATE_NOOP("clTableNames", "Seven"), QT_TRANSLATE_NOOP("clTableNames", "Eight"),
    QT_TRANSLATE_NOOP("clTableNames", "Nine"),  QT_TRANSLATE_NOOP("clTableNames", "Ten"),
    QT_TRANSLATE_NOOP("clTableNames", "Jack"),  QT_TRANSLATE_NOOP("clTableNames", "Queen"),
    QT_TRANSLATE_NOOP("clTableNames", "King")};
constexpr std::array<const char*, 4> kSuits = {
    QT_TRANSLATE_NOOP("clTableNames", "Clubs"), QT_TRANSLATE_NOOP("clTableNames", "Diamonds"),
    QT_TRANSLATE_NOOP("clTableNames", "Hearts"), QT_TRANSLATE_NOOP("clTableNames", "Spades")};

}  // namespace

QString CardName(std::int32_t value, bool faceDown) {
    if (faceDown) return Tr("clTableNames", "face-down card");
    clCard card;
    card.value = value;
    if (card.IsJoker()) return Tr("clTableNames", "Joker");
    const int rank = card.GetRank();
    const int suit = card.GetSuit();
    if (rank < 1 || suit < 1) return Tr("clTableNames", "card");
    //: A card's name: its rank, then its suit ("Seven of Hearts").
    return Tr("clTableNames", "%1 of %2")
        .arg(
            QCoreApplication::translate("clTableNames", kRanks[static_cast<std::size_t>(rank - 1)]),
            QCoreApplication::translate("clTableNames",
                                        kSuits[static_cast<std::size_t>(suit - 1)]));
}

QString PileName(const clLocation& location) {
    const int number = location.first + 1;
    switch (location.kind) {
        case clLocationKind::Foundation:
            return Tr("clTableNames", "Foundation %1").arg(number);
        case clLocationKind::Tableau:
            return Tr("clTableNames", "Tableau %1").arg(number);
        case clLocationKind::Reserve:
            return Tr("clTableNames", "Reserve %1").arg(number);
        case clLocationKind::Stock:
            return Tr("clTableNames", "Stock");
        case clLocationKind::Waste:
            return Tr("clTableNames", "Waste");
        case clLocationKind::None:
            break;
    }
    return Tr("clTableNames", "Pile %1").arg(number);
}

QString PileName(const clSolitaireRules::clPileFace& face) {
    return PileName(clLocation::Pile(face.kind, face.number, 0));
}

QString PileContents(const clSolitaireRules::clPileFace& face) {
    if (face.cards.empty()) return Tr("clTableNames", "empty");
    const auto up = std::ranges::count_if(
        face.cards, [](const clSolitaireRules::clCardFace& card) { return !card.faceDown; });
    const int count = static_cast<int>(face.cards.size());
    const QString cards =
        count == 1 ? Tr("clTableNames", "1 card") : Tr("clTableNames", "%1 cards").arg(count);
    if (up == count) return cards;
    //: What lies on a pile: its cards, then how many of them show their face.
    return Tr("clTableNames", "%1, %2 face up").arg(cards).arg(up);
}
