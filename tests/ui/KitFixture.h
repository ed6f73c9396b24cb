#pragma once

#include "engine/widgets/Label.h"
#include "tests/support/InlineScene.h"

/// A few lines of QML that use the kit. The window's pixels are stage units.
class KitFixture : public InlineScene
{
protected:
    void Show(const QByteArray& children)
    {
        Load("import Vandelix.Ui\nItem { width: 1280; height: 720\n" + children + "\n}");
    }

    /// The first T on or below the object of that name, or in the whole scene.
    template <class T>
    T& The(const QString& name = {})
    {
        T* found = (name.isEmpty() ? scene : scene.Find(name)).template GetComponentInChildren<T>();
        if (!found)
            throw std::runtime_error("Not in the scene: " + name.toStdString());
        return *found;
    }

    std::string TextOf(const QString& name) { return The<Label>(name).PlainText().toStdString(); }

    void ClickOn(const QString& name)
    {
        const QQuickItem& item = The<QQuickItem>(name);
        Click(item.mapToScene(item.boundingRect().center()).toPoint());
    }

    /// Presses and moves, one step a frame, and keeps holding.
    void Pull(QPoint from, QPoint by, int frames)
    {
        Mouse(QTest::MousePress, from);
        for (int i = 1; i <= frames; ++i)
            Mouse(QTest::MouseMove, from + by * i / frames);
    }

    void Swipe(QPoint from, QPoint by, int frames)
    {
        Pull(from, by, frames);
        Mouse(QTest::MouseRelease, from + by);
    }
};
