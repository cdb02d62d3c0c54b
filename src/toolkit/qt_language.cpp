#include "toolkit/qt_language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <array>
#include <map>
#include <optional>
#include <vector>

#include "toolkit/translation.h"

namespace {

constexpr std::array kShipped{clLanguage{"de", "Deutsch"}, clLanguage{"fr", "Fran\u00e7ais"}};

bool IsShipped(std::string_view code) {
    for (const clLanguage& language : kShipped) {
        if (code == language.code) return true;
    }
    return false;
}

// The core's texts, through the application's translators.
class clQtTranslator final : public clTranslator {
public:
    explicit clQtTranslator(std::string_view code) : code(code) {}
    std::string Translate(const char* context, const char* text) const override {
        return QCoreApplication::translate(context, text).toStdString();
    }
    std::string Language() const override { return code; }

private:
    std::string code;
};

// What InstallLanguage put in, for RemoveLanguage.
std::vector<QTranslator*>& Installed() {
    static std::vector<QTranslator*> translators;
    return translators;
}

// The default locale before a language changed it.
std::optional<QLocale>& LocaleBefore() {
    static std::optional<QLocale> locale;
    return locale;
}

}  // namespace

std::span<const clLanguage> ShippedLanguages() {
    return kShipped;
}

std::string ChooseLanguage(std::string_view choice) {
    if (choice == "en" || IsShipped(choice)) return std::string(choice);
    // "de-CH", "fr_BE", "en-US": the language before the region.
    for (const QString& name : QLocale::system().uiLanguages()) {
        const std::string code = name.section(QLatin1Char('-'), 0, 0)
                                     .section(QLatin1Char('_'), 0, 0)
                                     .toLower()
                                     .toStdString();
        if (code == "en" || IsShipped(code)) return code;
    }
    return "en";
}

bool InstallLanguage(const std::filesystem::path& dataFolder, std::string_view code) {
    RemoveLanguage();
    if (!IsShipped(code)) return code == "en";
    auto* game = new QTranslator(QCoreApplication::instance());
    const QString file = QString::fromStdString(
        (dataFolder / "translations" / ("qarvel_" + std::string(code) + ".qm")).string());
    if (!game->load(file)) {
        delete game;
        return false;
    }
    QCoreApplication::installTranslator(game);
    Installed().push_back(game);
    // Qt's own texts (the standard buttons' "Cancel", the file dialog) in the
    // same language, when the system has them.
    auto* qt = new QTranslator(QCoreApplication::instance());
    if (qt->load(QStringLiteral("qtbase_") + QString::fromUtf8(code.data(), code.size()),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qt);
        Installed().push_back(qt);
    } else {
        delete qt;
    }
    // One translator a language, kept for the program's life: the core's
    // threads may hold it while another language is installed (tests).
    static std::map<std::string, clQtTranslator, std::less<>> cores;
    auto core = cores.find(code);
    if (core == cores.end()) core = cores.emplace(std::string(code), clQtTranslator(code)).first;
    InstallTranslator(&core->second);
    // Dates and numbers the way the language writes them.
    if (!LocaleBefore()) LocaleBefore() = QLocale();
    QLocale::setDefault(
        QLocale(QString::fromUtf8(code.data(), static_cast<qsizetype>(code.size()))));
    return true;
}

void RemoveLanguage() {
    InstallTranslator(nullptr);
    for (QTranslator* translator : Installed()) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
    Installed().clear();
    if (LocaleBefore()) {
        QLocale::setDefault(*LocaleBefore());
        LocaleBefore().reset();
    }
}
