/*
 * Holds a text, plain or tagged, and works out the implicit size it needs. Every change of text or
 * style goes through Show, whose textChanged signal leads to Measure; size and wrapping raise the
 * same signal. Labels with a key also sit in a shared set, which a language refresh walks to
 * translate them again.
 */
#include "engine/widgets/Label.h"

#include "engine/widgets/RichText.h"
#include "engine/widgets/Translation.h"

#include <QFontMetricsF>
#include <QSet>

#include <cmath>

namespace {

/// The labels that have a key. One subscription serves them all.
QSet<Label*>& KeyedLabels()
{
    // Set up on first use and never deleted, so a label that is destroyed late can still remove
    // itself.
    static auto* const labels = [] {
        Translation::OnRefresh().Subscribe([](const SceneObject& parent) {
            // Walks a copy, because SetKey inserts into the set and its signals may destroy other
            // labels. The look into the live set skips those that are gone.
            for (Label* label : QSet(KeyedLabels())) {
                if (KeyedLabels().contains(label) && (!parent || label->Object().IsWithin(parent)))
                    label->SetKey(label->Key());
            }
        });
        return new QSet<Label*>;
    }();
    return *labels;
}

} // namespace

Label::Label()
{
    connect(this, &Label::textChanged, this, &Label::Measure);
}

Label::~Label()
{
    KeyedLabels().remove(this);
}

QString Label::PlainText() const
{
    return _styled ? RichText::ToPlain(_text) : _text;
}

void Label::SetKey(const QString& key)
{
    // The object name follows the key only while the two are equal, as when both are empty. A name
    // given separately stays.
    if (objectName() == _key)
        setObjectName(key);
    _key = key;
    KeyedLabels().insert(this);
    Translate();
}

void Label::SetSize(int size)
{
    if (std::exchange(_size, std::max(size, 1)) != size)
        Q_EMIT textChanged();
}

void Label::SetWraps(bool wraps)
{
    if (std::exchange(_wraps, wraps) != wraps)
        Q_EMIT textChanged();
}

void Label::componentComplete()
{
    Widget::componentComplete();
    Measure();
}

void Label::geometryChange(const QRectF& now, const QRectF& before)
{
    Widget::geometryChange(now, before);
    // Only the width matters: Measure sets the implicit height, so reacting to height could start
    // it again.
    if (_wraps && now.width() != before.width())
        Measure();
}

QString Label::Markup() const
{
    return _styled ? RichText::ToStyled(_text, _size) : _text;
}

void Label::Show(const QString& text, bool rich)
{
    const bool styled = rich && (text.contains('<') || text.contains('&'));
    if (_text == text && _styled == styled)
        return;
    _text = text;
    _styled = styled;
    Q_EMIT textChanged();
}

void Label::Translate()
{
    // A key without a text leaves the label showing what it had.
    if (const QString text = Translation::Text(_key); !text.isEmpty())
        SetRichText(text);
}

// The skin's text shrinks to the box, so the size that the box would like cannot be taken from it.
void Label::Measure()
{
    if (!isComponentComplete())
        return;
    QFont font = Theme::Font();
    // Measured as if all letters had the largest size used, so mixed sizes get enough room.
    font.setPixelSize(qRound(_size * (_styled ? RichText::LargestScale(_text, _size) : 1)));
    const QFontMetricsF metrics(font);
    const QString plain = PlainText();

    constexpr double slack = 2;
    QSizeF wanted = metrics.size(0, plain);
    setImplicitWidth(plain.isEmpty() ? 0 : std::ceil(wanted.width()) + slack);
    if (_wraps && width() > 0 && width() < wanted.width())
        wanted = metrics.boundingRect(QRectF(0, 0, width(), 0), Qt::TextWordWrap, plain).size();
    // Counts whole lines and gives each a rounded-up height plus 1. With a line height of 26.4, a
    // text 52.8 high is 2 lines of 28, so 56. An empty text keeps one line.
    setImplicitHeight(std::max(std::round(wanted.height() / metrics.height()), 1.0) *
                      (std::ceil(metrics.height()) + 1));
}
