#include "shell/command_line.h"

#include "toolkit/product.h"
#include "toolkit/translation.h"

clCommandLine ParseCommandLine(const std::vector<std::string>& words) {
    clCommandLine line;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string& word = words[i];
        if (word.empty()) continue;
        if (word == "--quit-after-start") {
            line.quitAfterStart = true;
            continue;
        }
        if (word == "--report-startup") {
            line.reportStartup = true;
            continue;
        }
        if (word == "--help" || word == "-h" || word == "/?" || word == "-?") {
            line.help = true;
            continue;
        }
        if (word == "--version") {
            line.version = true;
            continue;
        }
        if (word == "--fault-for-test") {
            if (i + 1 < words.size()) line.faultForTest = words[++i];
            continue;
        }
        if (word[0] != '/' && word[0] != '-') {
            line.game = word;
            continue;
        }
        const bool hasValue = i + 1 < words.size();
        if (word == "/o" || word == "/O" || word == "-o" || word == "-O") {
            if (hasValue) line.file = words[++i];
        } else if (word == "/p" || word == "/P" || word == "-p" || word == "-P") {
            if (hasValue) line.players.push_back(words[++i]);
        }
    }
    return line;
}

std::string VersionText() {
    return std::string(kProductName) + " " + kProductVersion + "\n";
}

std::string HelpText(const std::filesystem::path& dataFolder) {
    // The usage in the player's language; the options and paths stay as typed.
    std::string text =
        Translate("CommandLine",
                  "Usage: qarvel [/p PLAYER] [GAME | /o SAVED-GAME]\n"
                  "       qarvel --help | --version\n"
                  "\n"
                  "An arcade solitaire: dozens of patience games, each played as timed rounds\n"
                  "for points. Without a game it opens the game chooser.\n"
                  "\n"
                  "  GAME             start this game: its name or key, in any case\n"
                  "                   (Klondike, \"Spider One Suit\", spideronesuit)\n"
                  "  /p PLAYER        switch to this player first (also -p)\n"
                  "  /o SAVED-GAME    open a saved game (.qarvel) in its own game (also -o)\n"
                  "  --help           print this text and leave\n"
                  "  --version        print the version and leave\n"
                  "\n"
                  "When the game is running already, a second start with a game or a saved game\n"
                  "hands it to the running window.\n"
                  "\n"
                  "Files:\n"
                  "  ~/.config/Ternwick/Qarvel.conf    settings (under $XDG_CONFIG_HOME when set)\n"
                  "  ~/.local/share/Ternwick/Qarvel/   a folder per player: statistics and saved\n"
                  "                                    games (under $XDG_DATA_HOME when set)\n"
                  "  ~/.local/share/Ternwick/          your own card sets (*.cards, *.dat)\n"
                  "  qarvel.error                      crash reports, in the documents folder\n");
    text += "  " + dataFolder.string() + "\n";
    text += Translate("CommandLine",
                      "      the card sets, pictures, sounds and help pages ($QARVEL_DATA when "
                      "set)\n");
    return text;
}
