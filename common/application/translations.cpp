// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/application/translations.h"

#include "common/translatedtext.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QString>
#include <QTranslator>

#include <memory>
#include <vector>

#ifndef MATHVIEWS_TRANSLATIONS_DIR
#error "MATHVIEWS_TRANSLATIONS_DIR: the translations' folder, relative to the programs' folder"
#endif

namespace common {

namespace {

// Owned here, not by the application: they are loaded before it exists.
struct LoadedTexts {
    // Stays Russian until the first load, so the source texts need no catalog.
    Language language = Language::Russian;
    std::vector<std::unique_ptr<QTranslator>> ours;
    // Stays null until installInterfaceTexts() needs it; each loadInterfaceTexts() empties it
    // again.
    std::unique_ptr<QTranslator> qt;
};

// Built on first call, so it can be used before the application object exists.
LoadedTexts &loaded()
{
    static LoadedTexts texts;
    return texts;
}

// Asks the catalogs in the order they were loaded; the first that knows the text wins, and the
// source text is the fallback.
std::string translateWithLoaded(const char *context, const char *source)
{
    for (const std::unique_ptr<QTranslator> &translator : loaded().ours) {
        const QString text = translator->translate(context, source);
        // Null means the catalog lacks the text; an empty translation is not null and would be
        // returned.
        if (!text.isNull())
            return text.toStdString();
    }
    return source;
}

// The folder of the running executable: the application object may not exist yet.
QString executableFolder()
{
    // Resolves the link, then drops the last part: /opt/app/bin/prog gives /opt/app/bin.
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath().section(QLatin1Char('/'), 0, -2);
}

} // namespace

bool loadInterfaceTexts(Language language, std::initializer_list<const char *> catalogs)
{
    LoadedTexts &texts = loaded();
    if (QCoreApplication *app = QCoreApplication::instance()) {
        for (const std::unique_ptr<QTranslator> &translator : texts.ours)
            app->removeTranslator(translator.get());
        if (texts.qt)
            app->removeTranslator(texts.qt.get());
    }
    // Unhooked before the catalogs are destroyed; for Russian it stays so.
    setTextTranslator(nullptr);
    texts.ours.clear();
    texts.qt.reset();
    texts.language = language;
    setTextLanguage(language);
    if (language == Language::Russian)
        return true;

    const QString folder = QDir(executableFolder()).filePath(QStringLiteral(MATHVIEWS_TRANSLATIONS_DIR));
    // Reads exactly two bytes, so the language code must have at least two and needs no
    // terminator.
    const QString suffix = QLatin1Char('_') + QString::fromUtf8(languageCode(language).data(), 2);
    bool all = true;
    for (const char *catalog : catalogs) {
        auto translator = std::make_unique<QTranslator>();
        // A catalog that fails does not stop the rest from loading.
        if (translator->load(QString::fromUtf8(catalog) + suffix, folder))
            texts.ours.push_back(std::move(translator));
        else
            all = false;
    }
    setTextTranslator(translateWithLoaded);
    return all;
}

Language interfaceLanguageInUse()
{
    return loaded().language;
}

bool installInterfaceTexts(QCoreApplication &app)
{
    // Call again after every loadInterfaceTexts() made while the application exists, since that
    // removes the translators installed here.
    LoadedTexts &texts = loaded();
    for (const std::unique_ptr<QTranslator> &translator : texts.ours)
        app.installTranslator(translator.get());
    if (texts.language == Language::English)
        return true;
    if (!texts.qt) {
        auto translator = std::make_unique<QTranslator>();
        // The locale is given explicitly, so the system's plays no part. On failure the program's
        // own catalogs stay installed.
        if (!translator->load(QLocale(QLocale::Russian, QLocale::Russia), QStringLiteral("qtbase"), QStringLiteral("_"),
                              QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            return false;
        texts.qt = std::move(translator);
    }
    app.installTranslator(texts.qt.get());
    return true;
}

} // namespace common
