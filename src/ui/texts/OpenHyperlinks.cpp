/*
 * Links are known by their position in the label's text, counted from 0: the label's linkAt gives
 * the number under the pointer, and FindLink turns that back into address and words. The colours
 * live in the text itself, so painting a link means rewriting the text. OnFrame keeps the dark
 * shade under the pointer and remembers its link in lastLink, to restore it later.
 */
#include "ui/texts/OpenHyperlinks.h"

#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Stage.h"
#include "foundation/text/Numbers.h"

#include <QRegularExpression>

namespace {

/// No match when the text has fewer links.
QRegularExpressionMatch FindLink(const QString& text, int index)
{
    static const QRegularExpression link(R"re(<link="(?<address>[^"<>]*)">(?<words>.*?)</link>)re",
                                         QRegularExpression::DotMatchesEverythingOption);
    for (const QRegularExpressionMatch& match : link.globalMatch(text)) {
        if (index-- == 0)
            return match;
    }
    return {};
}

QColor Darkened(const QColor& color)
{
    // The default 255, 156, 0 becomes 191, 117, 0, as the division cuts off.
    return {color.red() * 3 / 4, color.green() * 3 / 4, color.blue() * 3 / 4, color.alpha()};
}

} // namespace

void OpenHyperlinks::SetLinkToColor(int linkIndex, const QColor& color)
{
    QString text = pRichText ? pRichText->Text() : QString();
    const QRegularExpressionMatch link = FindLink(text, linkIndex);
    if (!link.hasMatch())
        return;
    static const QRegularExpression earlierColor("</?color[^>]*>");
    // name() leaves out alpha and HexArgb puts it first, while the tag gets it last: opaque 255,
    // 156, 0 gives #ff9c00ff.
    const QString rgba = color.name() + color.name(QColor::HexArgb).mid(1, 2);
    // Earlier colour tags are removed, or every repaint would nest another pair around the words.
    const QString painted = "<color=" + rgba + '>' + link.captured("words").remove(earlierColor) + "</color>";
    pRichText->SetRichText(text.replace(link.capturedStart("words"), link.capturedLength("words"), painted));
}

void OpenHyperlinks::OnPointerClick(const PointerEvent& eventData)
{
    if (const std::optional<int> link = LinkAt(eventData.position))
        Platform::OpenUrl(QUrl(FindLink(pRichText->Text(), *link).captured("address")));
}

void OpenHyperlinks::OnFrame()
{
    const std::optional<int> hovered = LinkAt(Input::PointerPosition());
    // An empty `hovered` differs from any number too, so leaving all links restores the last one.
    if (hovered != lastLink)
        SetLinkToColor(lastLink, hyperlinkColor);
    if (hovered) {
        SetLinkToColor(*hovered, Darkened(hyperlinkColor));
        lastLink = *hovered;
    }
}

std::optional<int> OpenHyperlinks::LinkAt(QPointF position) const
{
    if (!pRichText)
        return {};
    const QPointF local = pRichText->mapFromItem(&Stage::Get(), position);
    QString number;
    QMetaObject::invokeMethod(pRichText, "linkAt", Q_RETURN_ARG(QString, number), Q_ARG(double, local.x()),
                              Q_ARG(double, local.y()));
    return Numbers::ParseInt(number);
}
