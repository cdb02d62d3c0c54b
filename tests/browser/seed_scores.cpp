// qarvel_seed_scores PORT: sends honest scores to the score server on
// 127.0.0.1:PORT, as the game sends them (each with the record of its game),
// for the browser tests of the server's pages. Players with markup and with
// letters beyond ASCII in their names play Golf and Klondike, and Golf's
// daily challenge of today (UTC). Prints what it sent, one JSON object a
// line; exits 1 when a score is not verified and stored.
#include <cstdio>
#include <ctime>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include "online/daily_challenge.h"
#include "online/honest_game.h"
#include "online/http_client.h"
#include "online/play_record.h"
#include "online/score_protocol.h"

namespace {

struct clSeedPlayer {
    const char* name;
    const char* location;
};

constexpr clSeedPlayer kPlayers[] = {
    {"Ann", "Paris"},
    {"<b>Bold</b> & <script>alert(1)</script>", "<i>Nowhere</i>"},
    {"Zoë Ångström", "Malmö"},
    {"李小龍", "香港"},
    {"Ольга \"Оля\" O'Neil", "Москва"},
};

std::string Json(std::string_view text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
            out += escaped;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: qarvel_seed_scores PORT\n";
        return 2;
    }
    const std::string address =
        std::string("http://127.0.0.1:") + argv[1] + "/topscores/qarvel/submit.php";
    const clDay today = DayOfUnixTime(static_cast<std::int64_t>(std::time(nullptr)));
    using clDeals = std::function<std::int32_t(std::int32_t round)>;
    const clDeals daily = [today](std::int32_t round) { return DailyDeal(today, "golf", round); };
    const clDeals ordinary;

    struct clGame {
        const char* game;
        const char* key;
        bool daily;
    };
    constexpr clGame kGames[] = {
        {"Golf", "golf", false}, {"Klondike", "klondike", false}, {"Golf", "golf", true}};
    std::uint32_t seed = 1;
    for (const clGame& game : kGames) {
        for (const clSeedPlayer& player : kPlayers) {
            const auto played =
                PlayHonestGame(game.game, seed++, 20, game.daily ? daily : ordinary);
            const auto bytes = played ? clPlayRecordCodec::Encode(played->record) : std::nullopt;
            if (!bytes) {
                std::cerr << "qarvel_seed_scores: no honest game of " << game.game << "\n";
                return 1;
            }
            const std::string record = ToBase64(*bytes);
            const std::string text =
                FormatSubmitHeader({player.name, player.location, "seed@example.org"}, player.name,
                                   std::span(&record, 1)) +
                FormatSubmitLine(game.game, played->score, played->round);
            clHttpClient client;
            if (!client.Post(address, text)) {
                std::cerr << "qarvel_seed_scores: " << client.LastErrorText() << "\n";
                return 1;
            }
            const auto verdicts = ParseVerdicts(client.Body(), 1);
            if (!verdicts || verdicts->front().kind != clScoreVerdict::clKind::Verified) {
                std::cerr << "qarvel_seed_scores: not verified: " << client.Body() << "\n";
                return 1;
            }
            std::cout << "{\"game\": " << Json(game.game) << ", \"key\": " << Json(game.key)
                      << ", \"daily\": " << (game.daily ? Json(FormatDay(today)) : "null")
                      << ", \"name\": " << Json(player.name)
                      << ", \"location\": " << Json(player.location)
                      << ", \"score\": " << played->score << ", \"round\": " << played->round
                      << "}\n";
        }
    }
    return 0;
}
