// qarvel-iface: draws the two interface images.
//
//   qarvel-iface --fonts DIR --out DIR [--language CODE --translations DIR]
//
// Writes qarvel.iface (the chooser's filter buttons, the splash and About
// pictures, the chooser's background tile, the keyboard labels, the pause
// picture and the tool bar pictures) and qarvel_help.iface (the Help Center),
// both PNG files laid out as graphics/interface_layout.h says, and the
// default table background qarvel.bmp, a 24-bit BMP file. With a language,
// the two images with their words in it instead, from the translation
// qarvel_CODE.qm: qarvel_CODE.iface and qarvel_help_CODE.iface.
#include <QGuiApplication>
#include <QTranslator>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "assets/iface_painter.h"
#include "assets/offscreen.h"
#include "assets/qt_image.h"
#include "graphics/bmp.h"

int main(int argc, char** argv) {
    std::string fontFolder, out, language, translations;
    bool known = argc % 2 == 1;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string word = argv[i];
        if (word == "--fonts") {
            fontFolder = argv[i + 1];
        } else if (word == "--out") {
            out = argv[i + 1];
        } else if (word == "--language") {
            language = argv[i + 1];
        } else if (word == "--translations") {
            translations = argv[i + 1];
        } else {
            known = false;
        }
    }
    if (!known || fontFolder.empty() || out.empty() || language.empty() != translations.empty()) {
        std::fprintf(stderr,
                     "usage: qarvel-iface --fonts DIR --out DIR [--language CODE "
                     "--translations DIR]\n");
        return 2;
    }
    PrepareOffscreen();
    QGuiApplication app(argc, argv);
    QTranslator translator;
    if (!language.empty()) {
        const std::string file =
            (std::filesystem::path(translations) / ("qarvel_" + language + ".qm")).string();
        if (!translator.load(QString::fromStdString(file))) {
            std::fprintf(stderr, "qarvel-iface: cannot read %s\n", file.c_str());
            return 1;
        }
        QCoreApplication::installTranslator(&translator);
    }
    const std::string suffix = language.empty() ? "" : "_" + language;
    clFonts fonts;
    QString error;
    if (!fonts.Load(fontFolder, {kTitleFont, kLabelFont, kTextFont, kCardFont}, error)) {
        std::fprintf(stderr, "qarvel-iface: %s\n", qPrintable(error));
        return 1;
    }
    std::error_code ec;
    std::filesystem::create_directories(out, ec);
    const std::filesystem::path folder = out;
    const struct {
        QImage image;
        const char* name;
    } files[] = {{PaintInterfaceImage(fonts), "qarvel"},
                 {PaintHelpCenterImage(fonts), "qarvel_help"}};
    for (const auto& file : files) {
        const std::string path = (folder / (std::string(file.name) + suffix + ".iface")).string();
        if (!file.image.save(QString::fromStdString(path), "PNG")) {
            std::fprintf(stderr, "qarvel-iface: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    if (!language.empty()) return 0;  // the table background has no words
    clImage background;
    if (!ToImage(PaintTableBackground(), background)) return 1;
    const std::vector<std::uint8_t> table = EncodeBitmap(background, 24);
    const std::string tablePath = (folder / "qarvel.bmp").string();
    std::ofstream file(tablePath, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(table.data()),
               static_cast<std::streamsize>(table.size()));
    if (!file.flush()) {
        std::fprintf(stderr, "qarvel-iface: cannot write %s\n", tablePath.c_str());
        return 1;
    }
    return 0;
}
