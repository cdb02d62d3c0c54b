#include "solver/discard_solver.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "cards/random.h"
#include "engine/catalogue_rows.h"
#include "engine/solitaire_rules.h"
#include "solver/actions.h"
#include "solver/screen.h"
#include "toolkit/steady_clock.h"
#include "variants/solitaire_game.h"

namespace {

// The games the model follows, with their heap's rule: whether the King and
// the Ace are neighbours (else nothing is laid on a King). Binary Star's two
// heaps are its foundations, and the model leaves out its moves from one to
// the other: its lines hold, but a deal it cannot clear may still be won.
struct clDiscardGame {
    const clCatalogueRow* row;
    bool wrap;
    bool twoHeaps = false;
};
const clDiscardGame kGames[] = {
    {&clGames::kGolf, false},
    {&clGames::kPuttPutt, true},
    {&clGames::kDrivingRange, false},
    {&clGames::kNightGolf, false},  // the columns face down but their tops
    {&clGames::kBlackHole, true},
    {&clGames::kBinaryStar, true, true},
};

constexpr int kMaxPiles = 20;
constexpr int kMaxHeight = 8;
constexpr std::uint8_t kStockMove = 0xff;
constexpr int kMaxMoves = 2 * kMaxPiles + 1;

struct clState {
    std::array<std::uint8_t, kMaxPiles> height{};
    std::uint8_t dealt = 0;             // stock cards turned onto the heap
    std::array<std::uint8_t, 2> top{};  // the heaps' top ranks
    std::uint8_t left = 0;              // cards on the piles
    // Cards still to come by rank (index 1 to 13): on the piles, and in
    // the stock.
    std::array<std::uint8_t, 14> onPiles{};
    std::array<std::uint8_t, 14> inStock{};
};

class clDiscardModel {
public:
    // The model of the screen's table; nullopt when the game is not one of
    // these, or its table is not the plain one of the game.
    static std::optional<clDiscardModel> Read(const clSolitaireRules& game,
                                              const clPlayOptions& options);

    const clState& Start() const { return start; }
    // The model leaves out moves of the game (Binary Star's from heap to
    // heap): a deal it does not clear is not lost.
    bool Partial() const { return heaps > 1; }

    bool Fits(std::uint8_t rank, std::uint8_t top) const {
        if (!wrap && top == 13) return false;
        const int apart = rank > top ? rank - top : top - rank;
        return apart == 1 || (wrap && apart == 12);
    }
    std::uint8_t TopRank(const clState& state, int pile) const {
        return rank[pile][state.height[pile] - 1];
    }
    bool CanDeal(const clState& state) const { return state.dealt < stock.size(); }

    // The moves of the position, in the order they are tried: the cards
    // from the highest piles first, the stock last. A pile's move is its
    // number times 2 plus the heap's.
    int Moves(const clState& state, std::array<std::uint8_t, kMaxMoves>& out) const {
        int count = 0;
        for (int p = 0; p < piles; ++p) {
            if (state.height[p] == 0) continue;
            for (int h = 0; h < heaps; ++h) {
                if (!Fits(TopRank(state, p), state.top[h])) continue;
                // In place by height, the highest first, ties in pile order.
                int at = count++;
                for (; at > 0 && state.height[out[at - 1] >> 1] < state.height[p]; --at)
                    out[at] = out[at - 1];
                out[at] = static_cast<std::uint8_t>(p * 2 + h);
            }
        }
        if (CanDeal(state)) out[count++] = kStockMove;
        return count;
    }
    void Play(clState& state, std::uint8_t move) const {
        if (move == kStockMove) {
            state.top[0] = stock[state.dealt++];
            --state.inStock[state.top[0]];
        } else {
            const int p = move >> 1;
            const std::uint8_t rank = TopRank(state, p);
            state.top[move & 1] = rank;
            --state.height[p];
            --state.left;
            --state.onPiles[rank];
        }
    }
    // Whether the piles cannot be cleared, by counting: every pile card is
    // laid on a card a rank next to it (the heap's top now, a pile card or
    // a stock card), and every card has at most one card laid on it, so
    // there must be as many cards next to each rank as pile cards of it.
    bool Hopeless(const clState& state) const {
        for (int r = 1; r <= 13; ++r) {
            const int need = state.onPiles[r];
            if (need == 0) continue;
            int room = 0;
            for (const int below : {r - 1, r + 1}) {
                int b = below;
                if (b < 1 || b > 13) {
                    if (!wrap) continue;
                    b = b < 1 ? 13 : 1;
                }
                if (!wrap && b == 13) continue;  // nothing is laid on a King
                room += state.onPiles[b] + state.inStock[b];
                for (int h = 0; h < heaps; ++h)
                    room += state.top[h] == b ? 1 : 0;
            }
            if (need > room) return true;
        }
        return false;
    }
    // Every pile's height, the stock's count and the heap's top rank, packed.
    std::uint64_t Key(const clState& state) const {
        std::uint64_t key = state.top[0];
        if (heaps > 1) key = (key << 4) | state.top[1];
        key = (key << stockBits) | state.dealt;
        for (int p = 0; p < piles; ++p)
            key = (key << pileBits) | state.height[p];
        return key;
    }

private:
    int piles = 0;
    int heaps = 1;
    bool wrap = false;
    int pileBits = 0;
    int stockBits = 0;
    std::array<std::array<std::uint8_t, kMaxHeight>, kMaxPiles> rank{};
    std::vector<std::uint8_t> stock;  // ranks, the next to come first
    clState start;
};

// The pile of heap `h`: the waste, or with two heaps the foundations.
template <class Game>
auto* HeapPile(Game& game, int heaps, int h) {
    return heaps == 1 ? game.Waste() : h < game.FoundationCount() ? game.Foundation(h) : nullptr;
}

int BitsFor(int most) {
    int bits = 0;
    while ((1 << bits) <= most)
        ++bits;
    return bits;
}

std::optional<clDiscardModel> clDiscardModel::Read(const clSolitaireRules& game,
                                                   const clPlayOptions& options) {
    const auto* family = dynamic_cast<const clSolitaireGame*>(&game);
    if (family == nullptr) return std::nullopt;
    const clCatalogueRow* row = &family->Rules().game;
    const auto* entry = std::find_if(std::begin(kGames), std::end(kGames),
                                     [&](const clDiscardGame& g) { return g.row == row; });
    if (entry == std::end(kGames)) return std::nullopt;
    const int heaps = entry->twoHeaps ? 2 : 1;
    std::array<const clPile*, 2> heap{};
    for (int h = 0; h < heaps; ++h)
        heap[h] = HeapPile(game, heaps, h);
    const clPile* deck = game.Stock();
    const std::size_t pileCount =
        static_cast<std::size_t>(game.TableauCount() + heaps) + (deck ? 1 : 0);
    const bool heapsTopped = std::all_of(heap.begin(), heap.begin() + heaps, [](const clPile* p) {
        return p != nullptr && p->Top() != nullptr && p->Top()->GetRank() >= 1 &&
               p->Top()->GetRank() <= 13;
    });
    if ((options.autoPlay && game.OffersAutoPlay()) || !heapsTopped ||
        game.TableauCount() > kMaxPiles || game.ReserveCount() != 0 ||
        game.AllPiles().size() != pileCount) {
        return std::nullopt;
    }
    clDiscardModel model;
    model.heaps = heaps;
    model.wrap = entry->wrap;
    model.piles = game.TableauCount();
    int highest = 0;
    for (int p = 0; p < model.piles; ++p) {
        const clPile* pile = game.Tableau(p);
        const int height = static_cast<int>(pile->Count());
        if (height > kMaxHeight) return std::nullopt;
        for (int k = 0; k < height; ++k) {
            const clCard* card = pile->At(k);
            if (card->GetRank() < 1 || card->GetRank() > 13) return std::nullopt;
            model.rank[p][k] = static_cast<std::uint8_t>(card->GetRank());
            ++model.start.onPiles[model.rank[p][k]];
        }
        // Only the top card plays, and it plays only onto the heap.
        if (height > 0 && (pile->Top()->faceDown || pile->Top()->blocked)) return std::nullopt;
        model.start.height[p] = static_cast<std::uint8_t>(height);
        model.start.left = static_cast<std::uint8_t>(model.start.left + height);
        highest = std::max(highest, height);
    }
    if (deck != nullptr) {
        for (int k = deck->TopIndex(); k >= 0; --k)
            model.stock.push_back(static_cast<std::uint8_t>(deck->At(k)->GetRank()));
        for (const std::uint8_t r : model.stock) {
            if (r < 1 || r > 13) return std::nullopt;
            ++model.start.inStock[r];
        }
    }
    for (int h = 0; h < heaps; ++h)
        model.start.top[h] = static_cast<std::uint8_t>(heap[h]->Top()->GetRank());
    model.pileBits = BitsFor(highest);
    model.stockBits = BitsFor(static_cast<int>(model.stock.size()));
    if (model.piles * model.pileBits + model.stockBits + 4 * heaps > 64) return std::nullopt;
    return model;
}

// The keys of the positions entered: open addressing, 0 marking a free slot
// (no key is 0: the heap's top rank is at least 1).
class clEntered {
public:
    clEntered() : slots(1 << 20) {}

    // False when the key was there already.
    bool Insert(std::uint64_t key) {
        if ((used + 1) * 2 > slots.size()) Grow();
        return Place(slots, key);
    }

private:
    bool Place(std::vector<std::uint64_t>& table, std::uint64_t key) {
        const std::size_t mask = table.size() - 1;
        for (std::size_t i = Spread(key) & mask;; i = (i + 1) & mask) {
            if (table[i] == 0) {
                table[i] = key;
                ++used;
                return true;
            }
            if (table[i] == key) return false;
        }
    }
    static std::uint64_t Spread(std::uint64_t x) {
        x ^= x >> 31;
        x *= 0x9e3779b97f4a7c15ull;
        return x ^ (x >> 29);
    }
    void Grow() {
        std::vector<std::uint64_t> bigger(slots.size() * 2);
        used = 0;
        for (const std::uint64_t key : slots) {
            if (key != 0) Place(bigger, key);
        }
        slots.swap(bigger);
    }

    std::vector<std::uint64_t> slots;
    std::size_t used = 0;
};

// A depth-first search over every position, each entered once.
class clDiscardSearch {
public:
    clDiscardSearch(const clDiscardModel& model, const clSolveLimits& limits, std::uint32_t start)
        : model(model), limits(limits), startTick(start) {}

    clVerdict Run() {
        clEntered entered;
        entered.Insert(model.Key(model.Start()));
        path.push_back({model.Start(), {}, 0, 0});
        Frame& first = path.back();
        first.count = model.Moves(first.state, first.moves);
        fewest = model.Start().left;
        while (!path.empty()) {
            if ((nodes & 0xff) == 0 && OutOfLimits()) return clVerdict::Unknown;
            Frame& frame = path.back();
            if (frame.state.left == 0) return clVerdict::Won;
            if (frame.next == frame.count) {
                path.pop_back();
                continue;
            }
            const std::uint8_t move = frame.moves[frame.next++];
            clState next = frame.state;
            model.Play(next, move);
            ++nodes;
            if (!entered.Insert(model.Key(next)) || model.Hopeless(next)) continue;
            const int left = next.left;
            if (left < fewest) {
                fewest = left;
                guess = path.size() == 1 ? move : path[1].move;
            }
            path.push_back({next, {}, 0, 0, move});
            Frame& child = path.back();
            child.count = model.Moves(child.state, child.moves);
        }
        return clVerdict::Lost;
    }

    // The moves of the winning line, after Run gave Won.
    std::vector<std::uint8_t> Line() const {
        std::vector<std::uint8_t> line;
        for (std::size_t i = 1; i < path.size(); ++i)
            line.push_back(path[i].move);
        return line;
    }
    std::int64_t Nodes() const { return nodes; }
    // The first move of the line that took the most cards away.
    std::optional<std::uint8_t> Guess() const { return guess; }

private:
    struct Frame {
        clState state;
        std::array<std::uint8_t, kMaxMoves> moves;
        int count;
        int next;
        std::uint8_t move = 0;  // the move that led here
    };

    bool OutOfLimits() const {
        const std::uint32_t elapsed = clSteadyClock::Program().TickCount() - startTick;
        return nodes >= limits.nodes ||
               elapsed >= static_cast<std::uint64_t>(limits.time.count()) ||
               (limits.cancel != nullptr && limits.cancel->load(std::memory_order_relaxed));
    }

    const clDiscardModel& model;
    clSolveLimits limits;
    std::uint32_t startTick;
    std::vector<Frame> path;
    std::int64_t nodes = 0;
    int fewest = 0;
    std::optional<std::uint8_t> guess;
};

// A fresh screen at the game's position, with the points its moves earned.
std::unique_ptr<clSolitaireRules> FreshScreen(const clSolitaireRules& game,
                                              const clPlayOptions& options, clRandom& generator) {
    std::vector<clMove> played;
    for (std::size_t i = 0; i < game.History().Position(); ++i)
        played.push_back(game.History().At(i));
    return PositionScreen(game.DisplayName(), game.DealNumber(), played, options, generator);
}

// Plays a model's move on the screen as the player would: a card onto the
// heap, or a click on the stock. The record it made, or nothing.
std::optional<clMove> PlayOnScreen(clSolitaireRules& screen, std::uint8_t move) {
    if (move == kStockMove) return PlayAction(screen, {clAction::clKind::Deal, {}});
    clPile* pile = screen.Tableau(move >> 1);
    clPile* heap = HeapPile(screen, screen.Waste() ? 1 : 2, move & 1);
    if (pile == nullptr || heap == nullptr || pile->Count() == 0) return std::nullopt;
    const clMove card =
        clMove::CardMove(pile->TopDealIndex(), screen.LocationOf(pile, pile->TopIndex()),
                         screen.LocationOf(heap, static_cast<int>(heap->Count())));
    return PlayAction(screen, {clAction::clKind::Move, card});
}

}  // namespace

std::optional<clSolveResult> SolveDiscardFamily(clSolitaireRules& game,
                                                const clPlayOptions& options,
                                                const clSolveLimits& limits) {
    const std::uint32_t startTick = clSteadyClock::Program().TickCount();
    const std::optional<clDiscardModel> model = clDiscardModel::Read(game, options);
    if (!model || game.DealNumber() <= 0) return std::nullopt;

    // A partial model has three quarters of the time; what it does not win
    // is left to the general search with the rest.
    clSolveLimits own = limits;
    if (model->Partial()) own.time = limits.time * 3 / 4;
    clDiscardSearch search(*model, own, startTick);
    const clVerdict verdict = search.Run();
    if (model->Partial() && verdict != clVerdict::Won) return std::nullopt;
    clSolveResult result;
    result.nodes = search.Nodes();
    result.verdict = verdict;
    clRandom generator;
    const std::unique_ptr<clSolitaireRules> screen = FreshScreen(game, options, generator);
    if (!screen) return std::nullopt;
    if (verdict == clVerdict::Won) {
        // The line counts only as the game plays it to a won round.
        for (const std::uint8_t move : search.Line()) {
            if (screen->RoundEnded()) return std::nullopt;
            const std::optional<clMove> record = PlayOnScreen(*screen, move);
            if (!record) return std::nullopt;
            result.line.push_back(*record);
        }
        if (!screen->RoundEnded() || !screen->LastRoundWon() || result.line.empty()) {
            return std::nullopt;
        }
        result.bestGuess = result.line.front();
    } else if (const std::optional<std::uint8_t> guess = search.Guess()) {
        result.bestGuess = PlayOnScreen(*screen, *guess);
    }
    result.elapsed = std::chrono::milliseconds(clSteadyClock::Program().TickCount() - startTick);
    return result;
}
