#pragma once

#include "engine/core/SceneObject.h"

#include <QQuickItem>

/// The root item of all scenes. It is at least 1280 by 720 units, has the window's shape, and is scaled to fill it.
class Stage : public QQuickItem
{
    Q_OBJECT

public:
    static constexpr QSizeF SmallestSize{1280, 720};

    static constexpr int WorldLayer = 0;
    static constexpr int PanelLayer = 100;
    static constexpr int AdditiveLayer = 200;
    static constexpr int OverlayLayer = 300;

    static Stage& Get();

    void Fit(QSizeF windowSize);

    /// Holds the loaded scene and whatever else goes with it at the next load.
    QQuickItem* CurrentScene();
    /// Holds objects made in code that outlive scene loads.
    QQuickItem* PersistentRoot();
    /// A new stage-sized child.
    QQuickItem* AddLayer(const QString& name, int layer, bool persistent);
    bool IsPersistent(const SceneObject& object) const;
    /// Destroys at once all layers that do not persist, or all of them.
    void Clear(bool persistentToo);

private:
    Stage();

    QPointer<QQuickItem> _currentScene;
    QPointer<QQuickItem> _persistentRoot;
};
