/*
 * Defines colours and measures once for both QML and C++. Each macro line produces a constant
 * property together with the static function that it reads, so the two sides cannot drift apart.
 * The functions need no instance, which lets widgets use them as default values for their own
 * members. The properties are constant and have no change signal: a binding would not notice a
 * value that changed while the program runs.
 */
#pragma once

#include <QColor>
#include <QFont>
#include <QQuickItem>

// Takes the colour as 0xRRGGBB. QColor::fromRgb ignores any alpha bits and gives an opaque colour;
// use `faded` for a transparent one. The expansion ends in a public section, so members written
// after it are public until another specifier.
#define THEME_COLOR(name, Name, rgb)                                                                                   \
    Q_PROPERTY(QColor name READ Name CONSTANT)                                                                         \
public:                                                                                                                \
    static QColor Name()                                                                                               \
    {                                                                                                                  \
        return QColor::fromRgb(rgb);                                                                                   \
    }

// Unlike the colours, these functions are constexpr, so C++ can use a measure where a compile-time
// constant is needed.
#define THEME_SIZE(name, Name, units)                                                                                  \
    Q_PROPERTY(int name READ Name CONSTANT)                                                                            \
public:                                                                                                                \
    static constexpr int Name()                                                                                        \
    {                                                                                                                  \
        return units;                                                                                                  \
    }

/// The one palette, typeface and set of measures: `Theme.leaf` in QML, `Theme::Leaf()` in C++.
class Theme : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

    THEME_COLOR(white, White, 0xFFFFFF)
    THEME_COLOR(paper, Paper, 0xFFF6E5)
    THEME_COLOR(paperShade, PaperShade, 0xF3E3C3)
    THEME_COLOR(line, Line, 0xE0C9A0)
    THEME_COLOR(wood, Wood, 0xC98B4E)
    THEME_COLOR(woodDark, WoodDark, 0x7A4A2B)
    THEME_COLOR(ink, Ink, 0x3D2B24)
    THEME_COLOR(inkSoft, InkSoft, 0x86705F)
    THEME_COLOR(persimmon, Persimmon, 0xF2703F)
    THEME_COLOR(leaf, Leaf, 0x4FAE62)
    THEME_COLOR(sky, Sky, 0x5BB5E0)
    THEME_COLOR(teal, Teal, 0x2A9D9F)
    THEME_COLOR(sun, Sun, 0xFFC53D)
    THEME_COLOR(berry, Berry, 0xE0495A)
    THEME_COLOR(plum, Plum, 0x8B62C4)
    THEME_COLOR(night, Night, 0x27324D)

    THEME_SIZE(textSmall, TextSmall, 18)
    THEME_SIZE(textBody, TextBody, 24)
    THEME_SIZE(textHeading, TextHeading, 32)
    THEME_SIZE(textTitle, TextTitle, 44)
    THEME_SIZE(gap, Gap, 16)
    THEME_SIZE(margin, Margin, 28)
    THEME_SIZE(radius, Radius, 18)
    THEME_SIZE(cardRadius, CardRadius, 30)
    THEME_SIZE(touch, Touch, 60)

    Q_PROPERTY(QFont font READ Font CONSTANT)
    Q_PROPERTY(QQuickItem* stage READ StageItem CONSTANT)

public:
    // Returns a new copy at each call, so a caller may set its own pixel size without affecting
    // others.
    static QFont Font();
    // Hands out the address of the one stage; the caller does not own it.
    static QQuickItem* StageItem();

    /// The address of a file in content/pictures.
    Q_INVOKABLE static QUrl picture(const QString& file);
    /// Ink or white, whichever reads better on `ground`.
    Q_INVOKABLE static QColor on(const QColor& ground);
    // Takes the colour by value and replaces its alpha instead of multiplying it: a colour at 0.5
    // faded to 0.5 stays at 0.5.
    Q_INVOKABLE static QColor faded(QColor color, float alpha);
};
