#pragma once

#include "engine/core/SceneObject.h"

#include <QEvent>
#include <QImage>
#include <QRectF>
#include <QStringList>

#include <gmock/gmock.h>

#include <functional>

class QQuickWindow;

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

/// A test that sits at the application's window: it reads, clicks and types, and steps the clock by hand.
///
/// Things are named by their object names; "Panel/Button" is a Button somewhere below a Panel. Of several, one that is
/// shown is meant. A label, and so a button with a caption, is also named by its language key.
class Player : public testing::Test
{
public:
    /// One frame, at 30 a second.
    virtual void Step() = 0;
    void Step(int frames);
    void Run(double seconds);
    /// False when the condition has not come true within `limit` seconds of game time.
    bool RunUntil(const std::function<bool()>& condition, double limit = 30);
    bool WaitFor(const QString& path, double limit = 30);
    bool WaitForText(const QString& text, double limit = 30);

    static SceneObject Find(const QString& path);
    template <class T>
    static T* Find(const QString& path)
    {
        return Find(path).GetComponentInChildren<T>();
    }
    static bool IsShown(const QString& path);
    /// The text of that field or label, or of the first label shown below that object.
    static QString TextOf(const QString& path);
    /// The texts of all labels that are shown, below `path` if one is given.
    static QStringList ShownTexts(const QString& path = {});
    /// Whether a shown label contains `text`.
    static bool Shows(const QString& text);
    /// A language key's text in the current language.
    static QString Said(const QString& key);

    /// Waits until the thing is shown, scrolls to it, and clicks its middle. Fails when something else covers it.
    void Click(const QString& path);
    void Click(const SceneObject& object);
    /// Clicks the shown label whose whole text this is.
    void ClickText(const QString& text);
    /// Where an item, or a node of the 3D world, is seen, in stage units.
    static QPointF PlaceOf(const SceneObject& object);
    /// Where an item is seen, in stage units; empty for anything else.
    static QRectF AreaOf(const SceneObject& object);
    void ClickAt(QPointF place);
    void Press(QPointF place);
    void MoveTo(QPointF place);
    void Release(QPointF place);
    void Drag(QPointF from, QPointF to, int frames = 8);

    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
    void Type(const QString& text);
    /// Clicks a field and replaces its text.
    void Fill(const QString& path, const QString& text);

    void Resize(QSize windowSize);
    /// Fails on a clipped text. In a rendered run, saves build/screenshots/<label>-<screen>.png.
    void Screenshot(const QString& screen);
    /// The shown labels whose text does not fit, by their paths and texts.
    static QStringList ClippedTexts();
    /// The shown buttons, fields, sliders and lists that reach past the window's edge, by their paths and places on the
    /// stage. A part that a scroll area hides does not count, nor does the 3D world.
    static QStringList ControlsOffScreen();
    /// Those of them that are still there a frame later: one that slides in or out is on its way.
    QStringList ControlsLeftOffScreen();
    static bool IsRendered();
    static QQuickWindow& Window();

    /// Logged errors that contain one of these are part of the test, and fail it no more than other lines of the log.
    static inline QStringList expectedErrors;

protected:
    /// Any QML warning, or logged exception, fails the test.
    Player();

    /// Delivers what is queued and lays the items out, as drawing a frame would.
    static void Settle();

private:
    void SendMouse(QEvent::Type type, QPointF place);
    void SendKey(int key, Qt::KeyboardModifiers modifiers, const QString& text);

    bool _pressed = false;
};
