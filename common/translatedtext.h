// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/language.h"

#include <initializer_list>
#include <string>
#include <string_view>

namespace common {

// The programs' texts are written in Russian, their source language. A model hands
// each text a person meets through translatedText() with the context it belongs to;
// the Qt side installs a translator that looks it up in the compiled translations of
// the interface's language. Without one, or where a text has no translation, the
// Russian text itself is returned. lupdate reads translatedText(context, text) as it
// reads QCoreApplication::translate(context, text), and MATHVIEWS_TRANSLATE_NOOP as
// QT_TRANSLATE_NOOP (tools/translations).
using TextTranslator = std::string (*)(const char *context, const char *source);

// Set once at start-up, before any window or model exists; nullptr restores the
// Russian texts.
void setTextTranslator(TextTranslator translator);

std::string translatedText(const char *context, const char *source);

// The language translatedText() answers in, set with its translator; Russian before.
// What is composed for speech (spokenSigns) follows it.
void setTextLanguage(Language language);
Language textLanguage();

// `pattern` with %1 .. %9 replaced by the arguments, each once, as QString::arg does
// with several arguments: a translation may put them in another order. A marker
// without an argument stays as it is; "%%" is not special.
std::string withArguments(std::string_view pattern, std::initializer_list<std::string_view> arguments);

} // namespace common

// Marks a text for translation where it is data (a table of names) and is translated
// later, by translatedText(context, text) with the same context.
#define MATHVIEWS_TRANSLATE_NOOP(context, text) text
