#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <string_view>

// The languages the game speaks besides English, the language of its code.
struct clLanguage {
    const char* code;  // as in the translation files' names: qarvel_<code>.qm
    const char* name;  // in the language itself, as the Options sheet lists it
};

std::span<const clLanguage> ShippedLanguages();

// The language to speak: `choice` when it is a shipped language or "en",
// otherwise (an empty choice: the desktop's) the first of the desktop's
// languages that is shipped, and English when none is.
std::string ChooseLanguage(std::string_view choice);

// Speaks `code` from now on: the game's translation from the data folder's
// translations/ folder, Qt's own (the standard buttons and dialogs), and the
// core's texts through the same translator. English needs none. Returns
// false, and stays English, when the game's file is missing or damaged.
bool InstallLanguage(const std::filesystem::path& dataFolder, std::string_view code);

// English again: removes what InstallLanguage installed (for tests that try
// every language in one program).
void RemoveLanguage();
