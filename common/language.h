// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace common {

// The languages the interface speaks. Russian is the source: the texts in the code.
enum class Language { Russian, English };

// "ru" or "en", as --lang takes them and the translation files are named.
std::string_view languageCode(Language language);

// The language a locale or language name asks for: "ru", "ru_RU", "ru-RU",
// "ru_RU.UTF-8", "en", "en-GB", "en_US@euro"; nothing for other languages, "C" and
// "POSIX" among them.
std::optional<Language> languageNamed(std::string_view name);

// The interface's language: the one --lang asks for, else the first of the system's
// languages, in order of preference (QLocale::uiLanguages(): LANGUAGE, LC_ALL,
// LC_MESSAGES, LANG), that the programs have; Russian when none is.
Language interfaceLanguage(std::span<const std::string> uiLanguages, std::optional<Language> requested = {});

} // namespace common
