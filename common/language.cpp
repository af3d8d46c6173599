// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/language.h"

namespace common {

std::string_view languageCode(Language language)
{
    return language == Language::English ? "en" : "ru";
}

std::optional<Language> languageNamed(std::string_view name)
{
    // The language is the part before the territory, the codeset and the modifier.
    const std::string_view code = name.substr(0, name.find_first_of("_-.@"));
    if (code == "ru")
        return Language::Russian;
    if (code == "en")
        return Language::English;
    return std::nullopt;
}

Language interfaceLanguage(std::span<const std::string> uiLanguages, std::optional<Language> requested)
{
    if (requested)
        return *requested;
    for (const std::string &name : uiLanguages)
        if (const std::optional<Language> language = languageNamed(name))
            return *language;
    return Language::Russian;
}

} // namespace common
