/*
 * Measures a minimal Qt Quick 3D scene in the same way as the application, giving launch time,
 * frame time and peak memory to compare with. The scene is built from text, shown, drawn once for
 * the launch figure and then turned through 200 frames.
 */
#include "tests/bench/Measure.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>

namespace {

/// The yardstick: a wall, a floor, 65 beads and one light.
constexpr const char* Scene = R"(
import QtQuick
import QtQuick.Window
import QtQuick3D

Window {
    property real turn

    width: 1280; height: 720; visible: true

    View3D {
        anchors.fill: parent

        PerspectiveCamera { y: 150; z: 600; eulerRotation.y: turn }
        DirectionalLight { eulerRotation.x: -30 }
        Model { source: "#Rectangle"; z: -200; scale: Qt.vector3d(30, 20, 1); materials: paint }
        Model { source: "#Rectangle"; eulerRotation.x: -90; scale: Qt.vector3d(30, 20, 1); materials: paint }
        Repeater3D {
            model: 65
            Model {
                source: "#Sphere"
                position: Qt.vector3d(index % 13 * 50 - 300, Math.floor(index / 13) * 35 + 60, 0)
                scale: Qt.vector3d(0.45, 0.3, 0.45)
                materials: paint
            }
        }
        PrincipledMaterial { id: paint; baseColor: "peru" }
    }
})";

} // namespace

int main(int argc, char** argv)
{
    // Must be set before the window exists. The basic loop renders on the calling thread, so the
    // time around a draw includes the rendering work.
    qputenv("QSG_RENDER_LOOP", "basic");
    const QGuiApplication application(argc, argv);
    QQmlEngine engine;
    QQmlComponent blueprint(&engine);
    blueprint.setData(Scene, {});
    // Declared after the engine, so the window is destroyed before it.
    const std::unique_ptr<QQuickWindow> window(qobject_cast<QQuickWindow*>(blueprint.create()));
    if (!window)
        qFatal("%s", qUtf8Printable(blueprint.errorString()));

    // A window that is not yet exposed would not be rendered, and the launch figure would come too
    // early.
    while (!window->isExposed())
        QCoreApplication::processEvents();
    Measure::Draw(*window);
    Measure::Report("bare-launch", Measure::SecondsSinceLaunch());

    std::vector<double> frames;
    for (int frame = 0; frame < 200; ++frame) {
        const double start = Measure::Seconds();
        // A small turn changes the view before each draw, so no frame repeats the last.
        window->setProperty("turn", frame * 0.02);
        Measure::Draw(*window);
        frames.push_back(Measure::Seconds() - start);
    }
    Measure::Report("bare-frame", Measure::Percentile95(frames) * 1000);
    Measure::Report("bare-memory", Measure::Megabytes("VmHWM"));
}
