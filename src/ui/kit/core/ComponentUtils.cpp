/*
 * Helpers for the kit's controls: clamped mixing and easing, loading of templates, and the
 * project's name taken from the content path.
 */
#include "ui/kit/core/ComponentUtils.h"

#include "engine/platform/Platform.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Stage.h"
#include "engine/tween/Tween.h"

#include <QDir>
#include <QQmlComponent>

namespace Components::ComponentUtils {

QColor MixColorsByValue(const QColor& startColor, const QColor& endColor, float mixValue)
{
    return Tween::Mix(startColor, endColor, std::clamp(mixValue, 0.0f, 1.0f));
}

float MoveTowards(float from, float to, float share)
{
    // Repeated with a share of 0.3, the way from 0 to 1 goes 0.3, then 0.51.
    return std::lerp(from, to, std::clamp(share, 0.0f, 1.0f));
}

SceneObject InstantiateTemplate(const QString& templateName)
{
    const QString file = Platform::ContentPath("PorvelPrefabs/" + templateName + ".qml");
    QQmlComponent blueprint(&Scenes::Qml(), QUrl::fromLocalFile(file));
    // A template that exists but fails to compile throws here too.
    if (!blueprint.isReady())
        throw std::invalid_argument("There is no template " + templateName.toStdString());
    return SceneObject::Instantiate(&blueprint, Stage::Get().CurrentScene());
}

QString GetProjectName()
{
    // Takes the last folder but one: "/apps/Demo/content" gives "Demo". cleanPath drops a trailing
    // slash, which would shift the count.
    return QDir::cleanPath(Platform::ContentPath()).section('/', -2, -2);
}

} // namespace Components::ComponentUtils
