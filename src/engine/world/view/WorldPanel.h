#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QtQuick3D/private/qquick3dnode_p.h>

class QQuick3DViewport;
class QQuickMatrix4x4;

/// The item that holds a panel's content. It lies in the view, but belongs to the panel's place in the hierarchy.
class PanelSheet : public QQuickItem
{
    Q_OBJECT
};

/// Pins ordinary, interactive 2D items on a flat place of the world, centred on this node and facing its +Z.
/// They are drawn in perspective over the picture, so they stay crisp, but no model can pass in front of them.
///
///     WorldPanel { width: 960; height: 540; metres: 3.2; Label { anchors.centerIn: parent } }
class WorldPanel : public QQuick3DNode
{
    Q_OBJECT
    QML_ELEMENT
    /// The size on which the items are laid out.
    Q_PROPERTY(float width MEMBER _width NOTIFY layoutChanged)
    Q_PROPERTY(float height MEMBER _height NOTIFY layoutChanged)
    /// How wide the panel is in the world.
    Q_PROPERTY(float metres MEMBER _metres NOTIFY layoutChanged)
    Q_PROPERTY(QQmlListProperty<QObject> content READ Content)
    Q_CLASSINFO("DefaultProperty", "content")

public:
    explicit WorldPanel(QQuick3DNode* parent = nullptr);

    QQuickItem* Sheet() const { return _sheet; }
    QQmlListProperty<QObject> Content();

signals:
    void layoutChanged();

protected:
    void componentComplete() override;

private:
    void Watch();
    void ShowWithHierarchy();
    void Place();
    std::optional<QMatrix4x4> SheetToView() const;

    float _width = 100;
    float _height = 100;
    float _metres = 1;
    PanelSheet* _sheet;
    QQuickMatrix4x4* _perspective;
    QPointer<QQuick3DViewport> _view;
    std::vector<QMetaObject::Connection> _watches;
};
