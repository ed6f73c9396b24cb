/*
 * Gives a test a small 3D scene written as inline QML, in a real application window. Load builds
 * the scene under the current stage, Pixel finds where a point of it appears, and Mouse and Click
 * act there. Frames pass only when stepped by hand, so loading and each mouse event end with a
 * step.
 */
#pragma once

#include <QDir>
#include <QQmlComponent>
#include <QQuickWindow>
#include <QtTest/qtest_gui.h>

#include <gmock/gmock.h>

#include "engine/core/Lifecycle.h"
#include "engine/scene/Application.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Stage.h"
#include "engine/world/Camera.h"
#include "tests/support/Frames.h"

/// A window around a few lines of QML, for tests of 3D pieces that need no edition. Any warning fails the test.
class InlineScene : public testing::Test
{
protected:
    explicit InlineScene(QSize windowSize = {1280, 720}) : application(Edition(), windowSize)
    {
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
            // Complaints about the graphics backend depend on the machine, not on the scene under
            // test, so they do not count as failures.
            const bool aboutRendering = text.contains("QRhi") || text.contains("Qt Quick 3D is not functional");
            if (type != QtDebugMsg && type != QtInfoMsg && !aboutRendering)
                ADD_FAILURE() << text.toStdString();
        });
    }

    void Load(const QByteArray& qml)
    {
        QQmlComponent blueprint(&Scenes::Qml());
        // The imports take three lines, so a line number in a QML error is three higher than in
        // the test's own text.
        blueprint.setData("import QtQuick\nimport QtQuick3D\nimport Vandelix.Engine\n" + qml, QUrl("qrc:/Inline.qml"));
        scene = SceneObject::Instantiate(&blueprint, Stage::Get().CurrentScene());
        ASSERT_TRUE(scene);
        Frames::Step();
    }

    /// The pixel of the window at which a point of the world is seen.
    QPoint Pixel(const SceneObject& node, QVector3D point) const
    {
        // The camera has to yield a screen point, so the point asked for must be one that it can
        // project.
        return Stage::Get().mapToScene(Camera::Showing(node).WorldToScreenPoint(point).value()).toPoint();
    }
    QPoint Pixel(const SceneObject& node) const { return Pixel(node, node.Position()); }

    void Mouse(QTest::MouseAction action, QPoint pixel)
    {
        // A move names no button, while press and release name the left one.
        QTest::mouseEvent(action, &application.Window(), action == QTest::MouseMove ? Qt::NoButton : Qt::LeftButton, {},
                          pixel);
        Frames::Step();
    }

    void Click(QPoint pixel)
    {
        // Press and release fall into separate frames, as Mouse steps after each.
        Mouse(QTest::MousePress, pixel);
        Mouse(QTest::MouseRelease, pixel);
    }

    static bool IsRendered() { return QGuiApplication::platformName() != "offscreen"; }

    static void Save(const QImage& picture, const QString& name)
    {
        const QDir folder(QCoreApplication::applicationDirPath() + "/../screenshots");
        folder.mkpath(".");
        picture.save(folder.filePath(name + ".png"));
    }

    void Screenshot(const QString& name)
    {
        if (IsRendered())
            Save(application.Window().grabWindow(), name);
    }

    // Members are destroyed in reverse order, so the scene goes before the application that it
    // lives in.
    Application application;
    SceneObject scene;
};
