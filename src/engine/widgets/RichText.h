#pragma once

#include <QString>

/// Text with the tags <b>, <i>, <color=#RRGGBB[AA] or name>, <size=units or percent> and <link="address">.
/// Anything else is plain text.
namespace RichText {

/// Makes text from a server, a device or a user safe to put between tags.
QString Escape(QString text);
/// What a reader sees.
QString ToPlain(const QString& text);
/// In Qt's styled-text markup, for a label whose own size is `baseSize`.
QString ToStyled(const QString& text, int baseSize);
/// How many times taller than `baseSize` the tallest letters are; at least 1.
double LargestScale(const QString& text, int baseSize);

} // namespace RichText
