// The core's texts through the program's translator: English without one,
// the translation with one, and the placeholders filled in wherever a
// translation puts them.
#include "toolkit/translation.h"

#include <map>
#include <string>

#include <gtest/gtest.h>

namespace {

// A translator of a few texts, as a language file would give them.
class clTableTranslator final : public clTranslator {
public:
    std::string Translate(const char* context, const char* text) const override {
        const auto found = texts.find(std::string(context) + "|" + text);
        return found == texts.end() ? std::string(text) : found->second;
    }
    std::string Language() const override { return "de"; }

    std::map<std::string, std::string> texts{
        {"Status|There is no move to undo.", "Es gibt keinen Zug zum Rückgängigmachen."},
        {"Game|Forty Thieves", "Vierzig Räuber"}};
};

// Installs a translator for the length of a test.
class TranslationTest : public ::testing::Test {
protected:
    void SetUp() override { InstallTranslator(&table); }
    void TearDown() override { InstallTranslator(nullptr); }
    clTableTranslator table;
};

TEST(TranslationWithoutTranslator, TextsStayEnglish) {
    EXPECT_EQ(Translate("Status", "There is no move to undo."), "There is no move to undo.");
    EXPECT_EQ(TranslateStored("Game", std::string("Forty Thieves")), "Forty Thieves");
    EXPECT_EQ(SpokenLanguage(), "en");
}

TEST_F(TranslationTest, TextsComeFromTheTranslatorByContext) {
    EXPECT_EQ(Translate("Status", "There is no move to undo."),
              "Es gibt keinen Zug zum Rückgängigmachen.");
    EXPECT_EQ(TranslateStored("Game", std::string("Forty Thieves")), "Vierzig Räuber");
    // Another context, or a text the language lacks, stays as written.
    EXPECT_EQ(Translate("Menu", "There is no move to undo."), "There is no move to undo.");
    EXPECT_EQ(TranslateStored("Game", std::string("Golf")), "Golf");
    EXPECT_EQ(SpokenLanguage(), "de");
    EXPECT_STREQ(TranslateLater("Game", "Golf"), "Golf");
}

TEST(FormatTextTest, FillsThePlaceholdersWhereverTheTextPutsThem) {
    struct {
        const char* pattern;
        const char* expected;
    } cases[] = {
        {"%1 of %2", "3rd of 12"},
        {"%2: %1", "12: 3rd"},         // a translation's own order
        {"%1%1 %2", "3rd3rd 12"},      // used twice
        {"100% of %3", "100% of %3"},  // a lone % and a missing argument stay
        {"%", "%"},                    // at the very end
        {"%0 and %a", "%0 and %a"},    // not placeholders
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pattern);
        EXPECT_EQ(FormatText(c.pattern, {"3rd", "12"}), c.expected);
    }
    // An argument holding a placeholder is not filled in again.
    EXPECT_EQ(FormatText("%1 and %2", {"%2", "x"}), "%2 and x");
}

}  // namespace
