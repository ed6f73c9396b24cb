/*
 * Turns tagged text into Qt's styled markup, or into plain text. Both find tags with the same
 * pattern; whatever it does not match counts as text. ToStyled walks the matches in order,
 * escaping the text between them and translating each tag.
 */
#include "engine/widgets/RichText.h"

#include <QColor>
#include <QRegularExpression>

#include <array>
#include <cmath>

namespace {

/// What Qt's styled text makes of the font sizes 1 to 7.
constexpr std::array SizeScales{0.7, 0.8, 1.0, 1.2, 1.5, 2.0, 2.4};

const QRegularExpression& Tag()
{
    // The branch reset "(?|" gives both alternatives the same group numbers: 1 is the slash, 2 the
    // name and 3 the value.
    static const QRegularExpression tag(
        R"re(<(/?)(?|(b|i|color|size)(?:="?([#\w.%]+)"?)?|(link)(?:="([^"<>]*)")?)>)re");
    return tag;
}

QString Unescape(QString text)
{
    // The ampersand comes last, so that "&amp;lt;" ends as "&lt;" and not as "<".
    return text.replace("&lt;", "<").replace("&amp;", "&");
}

QString StyledRun(const QString& text)
{
    return Unescape(text).toHtmlEscaped().replace('\n', "<br>").replace("  ", " &nbsp;");
}

int SizeStep(const QString& size, int baseSize)
{
    // Picks the nearest step: "150%", or "36" on a base of 24, is 1.5 and gives index 4, which is
    // font size 5.
    const double scale = size.endsWith('%') ? size.chopped(1).toDouble() / 100 : size.toDouble() / baseSize;
    return int(std::ranges::min_element(SizeScales, {}, [=](double step) { return std::abs(step - scale); }) -
               SizeScales.begin());
}

QString StyledTag(const QRegularExpressionMatch& tag, int baseSize, int& links)
{
    const QString name = tag.captured(2);
    const QString value = tag.captured(3);
    if (name.size() == 1)
        return '<' + tag.captured(1) + name + '>';
    // The markup carries the link's number, counted from 0, and not its address.
    if (name == "link")
        return tag.capturedLength(1) > 0 ? QString("</a>") : QString("<a href=\"%1\">").arg(links++);
    if (tag.capturedLength(1) > 0)
        return "</font>";
    if (name == "size")
        return QString("<font size=\"%1\">").arg(SizeStep(value, baseSize) + 1);
    // Alpha stands last in these tags but first in Qt: "#F2703F80" becomes "#80F2703F".
    const bool hasAlpha = value.startsWith('#') && value.size() == 9;
    const QColor color(hasAlpha ? '#' + value.right(2) + value.mid(1, 6) : value);
    return QString("<font color=\"%1\">").arg(color.name(QColor::HexArgb));
}

} // namespace

QString RichText::Escape(QString text)
{
    // The ampersand goes first, or it would escape the one in "&lt;" again.
    return text.replace('&', "&amp;").replace('<', "&lt;");
}

QString RichText::ToPlain(const QString& text)
{
    // Tags go before unescaping, so an escaped "&lt;b>" stays as the visible text "<b>".
    return Unescape(QString(text).remove(Tag()));
}

QString RichText::ToStyled(const QString& text, int baseSize)
{
    QString styled;
    qsizetype done = 0;
    int links = 0;
    for (const QRegularExpressionMatch& tag : Tag().globalMatch(text)) {
        styled += StyledRun(text.mid(done, tag.capturedStart() - done)) + StyledTag(tag, baseSize, links);
        done = tag.capturedEnd();
    }
    return styled + StyledRun(text.mid(done));
}

double RichText::LargestScale(const QString& text, int baseSize)
{
    double largest = 1;
    for (const QRegularExpressionMatch& tag : Tag().globalMatch(text)) {
        if (tag.captured(2) == "size" && tag.hasCaptured(3))
            largest = std::max(largest, SizeScales[SizeStep(tag.captured(3), baseSize)]);
    }
    return largest;
}
