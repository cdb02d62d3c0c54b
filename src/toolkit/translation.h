#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// The texts the core makes for the player (messages, the status line, the
// scoreboard, game and category names) are written in English in the code and
// pass through the program's translator on their way to the screen. The
// window installs one backed by its language files; the tests, the tools and
// the score server install none and keep the English.
class clTranslator {
public:
    virtual ~clTranslator() = default;
    // The text in the player's language, or `text` itself when there is no
    // translation. `context` groups texts as the translation files do.
    virtual std::string Translate(const char* context, const char* text) const = 0;
    // The language's code, as the shipped files name it ("de").
    virtual std::string Language() const = 0;
};

// Installs the program's translator (nullptr: English again). Called before
// any other thread reads texts; the translator must outlive its use.
void InstallTranslator(const clTranslator* translator);

// The code of the language spoken: the installed translator's, "en" without
// one.
std::string SpokenLanguage();

// `text` in the player's language. `context` and `text` are literals, so the
// translation tools find them in the code.
std::string Translate(const char* context, const char* text);

// Marks a literal for translation where it is stored rather than shown (a
// table of names): the translation tools find it, and whoever shows it
// passes it through Translate with the same context.
constexpr const char* TranslateLater(const char* /*context*/, const char* text) {
    return text;
}

// `pattern` with %1 to %9 replaced by the arguments in order; a translation
// may put them in another order. A %n without its argument stays as it is.
std::string FormatText(std::string_view pattern, std::initializer_list<std::string_view> args);

// A stored text marked with TranslateLater (or a name from a table the
// translation script reads, such as the games'), in the player's language.
std::string TranslateStored(const char* context, std::string_view text);
