#pragma once

#include "engine/widgets/Widget.h"

/// A text that wraps, and shrinks where its box is too small for it.
class Label : public Widget
{
    Q_OBJECT
    QML_NAMED_ELEMENT(LabelBase)
    Q_PROPERTY(QString text READ Text WRITE SetText NOTIFY textChanged)
    Q_PROPERTY(QString richText READ Text WRITE SetRichText NOTIFY textChanged)
    Q_PROPERTY(QString key READ Key WRITE SetKey NOTIFY textChanged)
    Q_PROPERTY(int size READ Size WRITE SetSize NOTIFY textChanged)
    Q_PROPERTY(bool wrap READ Wraps WRITE SetWraps NOTIFY textChanged)
    Q_PROPERTY(bool styled READ IsStyled NOTIFY textChanged)
    Q_PROPERTY(QString markup READ Markup NOTIFY textChanged)
    WIDGET_STATE(QColor, color, Color, Theme::Ink())

public:
    Label();
    ~Label() override;

    /// As it was set, tags included.
    const QString& Text() const { return _text; }
    QString PlainText() const;
    /// Shown letter for letter, so it is safe for any text.
    void SetText(const QString& text) { Show(text, false); }
    /// With the tags of RichText. Escape whatever comes from outside.
    void SetRichText(const QString& text) { Show(text, true); }

    /// The language key, whose text the label shows now and at every change of language. It also names the label.
    const QString& Key() const { return _key; }
    void SetKey(const QString& key);

    int Size() const { return _size; }
    void SetSize(int size);
    bool Wraps() const { return _wraps; }
    void SetWraps(bool wraps);

Q_SIGNALS:
    void textChanged();

protected:
    void componentComplete() override;
    void geometryChange(const QRectF& now, const QRectF& before) override;

private:
    bool IsStyled() const { return _styled; }
    QString Markup() const;
    void Show(const QString& text, bool rich);
    void Translate();
    void Measure();

    QString _text;
    QString _key;
    int _size = Theme::TextBody();
    bool _wraps = true;
    bool _styled = false;
};
