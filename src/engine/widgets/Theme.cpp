/*
 * Supplies the parts of the theme that need the platform, the stage or a calculation.
 */
#include "engine/widgets/Theme.h"

#include "engine/platform/Platform.h"
#include "engine/scene/Stage.h"

#include <QFontDatabase>

QFont Theme::Font()
{
    // The file is registered once, on the first call; later calls reuse its id.
    static const int typeface = QFontDatabase::addApplicationFont(Platform::ContentPath("fonts/Comfortaa-Bold.ttf"));
    QFont font(QFontDatabase::applicationFontFamilies(typeface).value(0));
    font.setBold(true);
    font.setHintingPreference(QFont::PreferNoHinting); // The stage is scaled.
    return font;
}

QQuickItem* Theme::StageItem()
{
    return &Stage::Get();
}

QUrl Theme::picture(const QString& file)
{
    // No name gives an empty address, not that of the folder.
    return file.isEmpty() ? QUrl() : QUrl::fromLocalFile(Platform::ContentPath("pictures/" + file));
}

QColor Theme::on(const QColor& ground)
{
    constexpr int lightFrom = 175;
    // Paper has a grey of 246 and gets ink; Persimmon has 149 and gets white. A mostly transparent
    // ground gets ink, whatever its colour.
    return ground.alpha() < 128 || qGray(ground.rgb()) >= lightFrom ? Ink() : White();
}

QColor Theme::faded(QColor color, float alpha)
{
    color.setAlphaF(alpha);
    return color;
}
