// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/translatedtext.h"

#include <atomic>

namespace common {

namespace {

// Holds the process-wide translator and text language, and fills the numbered markers of a
// pattern. The two settings are stored independently, so whoever changes the interface language
// has to set both.
std::atomic<TextTranslator> g_translator{nullptr};
std::atomic<Language> g_language{Language::Russian};

} // namespace

void setTextTranslator(TextTranslator translator)
{
    g_translator.store(translator, std::memory_order_release);
}

std::string translatedText(const char *context, const char *source)
{
    // Loaded once, so the pointer tested is the pointer called.
    if (const TextTranslator translator = g_translator.load(std::memory_order_acquire))
        return translator(context, source);
    return source;
}

void setTextLanguage(Language language)
{
    g_language.store(language, std::memory_order_release);
}

Language textLanguage()
{
    return g_language.load(std::memory_order_acquire);
}

std::string withArguments(std::string_view pattern, std::initializer_list<std::string_view> arguments)
{
    std::string text;
    text.reserve(pattern.size() + 16 * arguments.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (c == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
            // Only one digit is read, so "%12" is the first argument followed by 2. Inserted text
            // is not scanned again: a "%2" inside an argument stays as it is.
            const std::size_t index = std::size_t(pattern[i + 1] - '1');
            if (index < arguments.size()) {
                text += *(arguments.begin() + index);
                ++i;
                continue;
            }
        }
        text += c;
    }
    return text;
}

} // namespace common
