/*
 * Plays the user by handing synthetic mouse and key events to Qt's window system layer and by
 * reading names, texts and places back from the scene tree. A path is split at its slashes and
 * matched down the tree; a click waits for its target, scrolls to it and checks that nothing
 * covers it. Each mouse or key event ends in one Step, which the subclass supplies, so input moves
 * game time too. Places are in stage units until SendMouse maps them to the window.
 */
#include "tests/support/Player.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/Stage.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Dropdown.h"
#include "engine/widgets/Field.h"
#include "engine/widgets/ListBox.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Translation.h"
#include "engine/world/Camera.h"
#include "engine/world/Collider.h"
#include "tests/support/Frames.h"

#include <QAbstractEventDispatcher>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QThread>
#include <QtQuick/private/qquickflickable_p.h>
#include <QtQuick/private/qquickwindow_p.h>
#include <algorithm>
#include <iostream>
#include <qpa/qwindowsysteminterface.h>

namespace {

using Synchronous = QWindowSystemInterface::SynchronousDelivery;

// Debug and info messages pass in silence. An expected QML error skips the failure but is still
// printed when it is critical, and a plain warning from elsewhere is dropped.
void FailOnQmlWarning(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    const bool fromQml = text.contains(".qml") || QByteArray(context.file).endsWith(".qml") ||
                         text.startsWith("QQml") || text.startsWith("Exception:");
    const bool expected =
        std::ranges::any_of(Player::expectedErrors, [&](const QString& error) { return text.contains(error); });
    if (type != QtDebugMsg && type != QtInfoMsg && fromQml && !expected)
        ADD_FAILURE() << text.toStdString();
    else if (type == QtCriticalMsg || type == QtFatalMsg)
        std::cerr << text.toStdString() << '\n';
}

void Collect(const SceneObject& parent, const QStringList& names, std::vector<SceneObject>& found)
{
    for (const SceneObject& child : parent.Children()) {
        const bool matches = child.Name() == names.first();
        if (matches && names.size() == 1)
            found.push_back(child);
        // Below a match the search goes on with the remaining names, elsewhere with the same ones.
        // For "Panel/Button", a Button three levels under a Panel is found, and one outside any
        // Panel is not.
        Collect(child, matches && names.size() > 1 ? names.mid(1) : names, found);
    }
}

/// As Collect, but only below what is seen, and only until one is found.
bool AnySeen(const SceneObject& parent, const QStringList& names)
{
    for (const SceneObject& child : parent.Children()) {
        if (!child.IsActive() || child.Opacity() <= 0)
            continue;
        const bool matches = child.Name() == names.first();
        if ((matches && names.size() == 1) || AnySeen(child, matches && names.size() > 1 ? names.mid(1) : names))
            return true;
    }
    return false;
}

// Hiding is inherited, so one inactive or fully transparent ancestor is enough. A null object
// skips the loop and counts as unseen.
bool IsSeen(const SceneObject& object)
{
    for (SceneObject step = object; step; step = step.Parent()) {
        if (!step.IsActive() || step.Opacity() <= 0)
            return false;
    }
    return bool(object);
}

void CollectLabels(const SceneObject& object, std::vector<Label*>& labels)
{
    if (!object.IsActive() || object.Opacity() <= 0)
        return;
    if (auto* label = qobject_cast<Label*>(object.Get()); label && !label->Text().isEmpty())
        labels.push_back(label);
    for (const SceneObject& child : object.Children())
        CollectLabels(child, labels);
}

std::vector<Label*> ShownLabels(const SceneObject& root = SceneObject::Root())
{
    std::vector<Label*> labels;
    if (IsSeen(root))
        CollectLabels(root, labels);
    return labels;
}

void ScrollTo(QQuickItem* item)
{
    // From the innermost view outwards, mapping the item afresh each time, as scrolling an inner
    // view moves it within the outer one. In a view 400 high with contentY 0, a middle at 1000
    // gives 0 + 1000 - 200 = 800, which brings the item to 200, the view's centre.
    for (QQuickItem* above = item->parentItem(); above; above = above->parentItem()) {
        auto* view = qobject_cast<QQuickFlickable*>(above);
        if (!view)
            continue;
        const QPointF middle = item->mapToItem(view, item->boundingRect().center());
        if (middle.y() < 0 || middle.y() > view->height())
            view->setContentY(view->contentY() + middle.y() - view->height() / 2);
        if (middle.x() < 0 || middle.x() > view->width())
            view->setContentX(view->contentX() + middle.x() - view->width() / 2);
    }
}

/// The item that would take a press meant for `object`, if another would.
SceneObject CoverOf(const SceneObject& object)
{
    const std::vector<SceneObject> hit = Input::UiAt(Player::PlaceOf(object));
    // Either nesting counts as reaching: a label inside the button may be hit, or the button
    // around a label that was asked for. With no hit at all, no item is in the way.
    const bool reaches = hit.empty() || hit.front().IsWithin(object) || object.IsWithin(hit.front());
    return reaches ? SceneObject() : hit.front();
}

std::string Describe(const SceneObject& object)
{
    QStringList names;
    for (SceneObject step = object; step; step = step.Parent())
        names.prepend(step.Name().isEmpty() && step == object ? step.Get()->metaObject()->className() : step.Name());
    names.removeAll(QString());
    return names.join('/').toStdString();
}

bool IsControl(const QQuickItem* item)
{
    return qobject_cast<const Button*>(item) || qobject_cast<const Field*>(item) || qobject_cast<const Slider*>(item) ||
           qobject_cast<const Dropdown*>(item) || qobject_cast<const ListBox*>(item);
}

/// `seen` is the part of the stage that the items above leave visible. What hangs in the 3D world may lie anywhere.
void CollectOffScreen(QQuickItem* item, QRectF seen, QStringList& found)
{
    if (!item->isVisible() || item->opacity() <= 0 || item->inherits("QQuick3DViewport"))
        return;
    const QRectF area = item->mapRectToItem(&Stage::Get(), item->boundingRect());
    // `seen` shrinks only at items that clip, so a row scrolled out of its clipping list has an
    // empty `shown` and is not reported, while one past the stage's edge with nothing to clip it
    // is. The search ends at a visible control and does not look inside.
    const QRectF shown = area & seen;
    if (IsControl(item) && !shown.isEmpty()) {
        // Half a unit for rounding.
        if (!Stage::Get().boundingRect().adjusted(-0.5, -0.5, 0.5, 0.5).contains(shown))
            found.append(QString("%1 at %2,%3 %4x%5")
                             .arg(QString::fromStdString(Describe(item)))
                             .arg(area.x())
                             .arg(area.y())
                             .arg(area.width())
                             .arg(area.height()));
        return;
    }
    for (QQuickItem* child : item->childItems())
        CollectOffScreen(child, item->clip() ? shown : seen, found);
}

ulong Timestamp()
{
    return ulong(Time::Real() * 1000) + 1;
}

} // namespace

Player::Player()
{
    qInstallMessageHandler(FailOnQmlWarning);
}

void Player::Step(int frames)
{
    for (int i = 0; i < frames; ++i)
        Step();
}

void Player::Run(double seconds)
{
    Step(int(std::lround(seconds / Frames::Length)));
}

bool Player::RunUntil(const std::function<bool()>& condition, double limit)
{
    // The condition is tested before the first step and again after the last, so one that already
    // holds takes no frame, and a limit of zero still tests it once. The deadline is game time,
    // which has to advance in Step for the loop to end.
    for (const double end = Time::Real() + limit; !condition(); Step()) {
        if (Time::Real() >= end)
            return false;
    }
    return true;
}

bool Player::WaitFor(const QString& path, double limit)
{
    return RunUntil([&] { return IsShown(path); }, limit);
}

bool Player::WaitForText(const QString& text, double limit)
{
    return RunUntil([&] { return Shows(text); }, limit);
}

SceneObject Player::Find(const QString& path)
{
    std::vector<SceneObject> found;
    Collect(SceneObject::Root(), path.split('/'), found);
    // Searched from the back, so the last shown match wins. With none shown, the first hidden one
    // is returned, so a result is no proof of being visible; with no match at all it is null.
    const auto shown = std::find_if(found.rbegin(), found.rend(), IsSeen);
    return shown != found.rend() ? *shown : found.empty() ? SceneObject() : found.front();
}

bool Player::IsShown(const QString& path)
{
    // Hidden panels stay alive, so a search that skips them is much cheaper than Find.
    const SceneObject root = SceneObject::Root();
    return root.IsActive() && root.Opacity() > 0 && AnySeen(root, path.split('/'));
}

// A field or label at `path` is read even while hidden, as Find falls back to hidden objects; the
// last resort reads shown labels only, and gives an empty string without one.
QString Player::TextOf(const QString& path)
{
    const SceneObject object = Find(path);
    if (const auto* field = object.GetComponent<Field>())
        return field->Text();
    if (const auto* label = object.GetComponent<Label>())
        return label->PlainText();
    return ShownTexts(path).value(0);
}

QStringList Player::ShownTexts(const QString& path)
{
    QStringList texts;
    for (const Label* label : ShownLabels(path.isEmpty() ? SceneObject::Root() : Find(path)))
        texts.append(label->PlainText());
    return texts;
}

bool Player::Shows(const QString& text)
{
    return !text.isEmpty() && !ShownTexts().filter(text).isEmpty();
}

QString Player::Said(const QString& key)
{
    QString text = Translation::Text(key);
    EXPECT_FALSE(text.isEmpty()) << "No text for the key " << key.toStdString();
    return text;
}

void Player::Click(const QString& path)
{
    ASSERT_TRUE(WaitFor(path)) << path.toStdString()
                               << " is not shown; the screen says: " << ShownTexts().join(" | ").toStdString();
    Click(Find(path));
}

void Player::Click(const SceneObject& object)
{
    ASSERT_TRUE(object);
    if (object.Item())
        ScrollTo(object.Item());
    // Someone at the window would wait for a moving panel or a passing message.
    QPointF before = PlaceOf(object);
    Step();
    // Each call stores the present place and compares it with the one from the call before. The
    // Step above puts a frame between the first two readings, so a moving target does not look
    // still at once.
    const auto isFree = [&] { return std::exchange(before, PlaceOf(object)) == PlaceOf(object) && !CoverOf(object); };
    // The result is not used, as the checks below tell what went wrong. A target that still moves
    // after five seconds, but is uncovered and on the stage, is clicked where it is by then.
    RunUntil([&] { return !object || isFree(); }, 5);
    ASSERT_TRUE(object) << "It was destroyed before it could be clicked";
    ASSERT_FALSE(CoverOf(object)) << Describe(object) << " is covered by " << Describe(CoverOf(object));
    ASSERT_TRUE(Stage::Get().contains(PlaceOf(object))) << Describe(object) << " is off the screen";
    ClickAt(PlaceOf(object));
}

void Player::ClickText(const QString& text)
{
    SceneObject match;
    RunUntil([&] {
        for (Label* label : ShownLabels())
            match = label->PlainText() == text ? label : match;
        return bool(match);
    });
    ASSERT_TRUE(match) << text.toStdString() << " is not among: " << ShownTexts().join(" | ").toStdString();
    Click(match);
}

QPointF Player::PlaceOf(const SceneObject& object)
{
    if (const QQuickItem* item = object.Item())
        return item->mapToItem(&Stage::Get(), item->boundingRect().center());
    // A 3D object is aimed at by its collider's centre where it has one, else by its position. A
    // point that the camera cannot map becomes (-1, -1), which lies outside the stage, so Click
    // fails on it.
    const auto* collider = object.GetComponentInChildren<Collider>();
    const QVector3D middle = collider ? collider->WorldCenter() : object.Position();
    return Camera::Showing(object).WorldToScreenPoint(middle).value_or(QPointF(-1, -1));
}

QRectF Player::AreaOf(const SceneObject& object)
{
    const QQuickItem* item = object.Item();
    return item ? item->mapRectToItem(&Stage::Get(), item->boundingRect()) : QRectF();
}

void Player::ClickAt(QPointF place)
{
    MoveTo(place);
    Press(place);
    Release(place);
}

void Player::Press(QPointF place)
{
    SendMouse(QEvent::MouseButtonPress, place);
}
void Player::MoveTo(QPointF place)
{
    SendMouse(QEvent::MouseMove, place);
}
void Player::Release(QPointF place)
{
    SendMouse(QEvent::MouseButtonRelease, place);
}

void Player::Drag(QPointF from, QPointF to, int frames)
{
    MoveTo(from);
    Press(from);
    // From x 0 to 80 in 8 frames, the moves land on 10, 20 and so on up to 80. With `frames` at 0
    // there are none, and only the release happens at `to`.
    for (int i = 1; i <= frames; ++i)
        MoveTo(from + (to - from) * i / frames);
    Release(to);
}

void Player::Key(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    // Key codes below Qt::Key_Escape stand for characters and carry their lower-case text: Key_A
    // sends "a", Key_Backspace nothing. With a modifier, Shift included, no text is sent, so
    // Ctrl+A types no letter.
    SendKey(key, modifiers, key < Qt::Key_Escape && !modifiers ? QString(QChar(key)).toLower() : QString());
}

void Player::Type(const QString& text)
{
    // Letter keys have upper-case codes, so 'q' goes out as Key_Q with the text "q". Case rests on
    // the text alone, as no Shift is sent. Each character takes a frame.
    for (const QChar letter : text)
        SendKey(letter == '\n' ? int(Qt::Key_Return) : letter.toUpper().unicode(), {}, letter);
}

void Player::Fill(const QString& path, const QString& text)
{
    Click(path);
    Key(Qt::Key_A, Qt::ControlModifier);
    Key(Qt::Key_Backspace);
    Type(text);
}

void Player::Resize(QSize windowSize)
{
    Window().resize(windowSize);
    // A real window system answers later, also to earlier requests; a picture taken before then has an old size.
    for (const QDeadlineTimer deadline(std::chrono::seconds(5)); IsRendered(); QThread::usleep(200)) {
        QGuiApplication::sync();
        if (Window().size() == windowSize)
            break;
        if (deadline.hasExpired()) {
            ADD_FAILURE() << "The window was not resized to " << windowSize.width() << 'x' << windowSize.height();
            break;
        }
    }
    Stage::Get().Fit(windowSize);
    Step(2);
}

void Player::Screenshot(const QString& screen)
{
    for (const QString& clipped : ClippedTexts())
        ADD_FAILURE() << clipped.toStdString();
    if (!IsRendered())
        return;
    const QString label = QFileInfo(QCoreApplication::applicationFilePath()).fileName().section('-', 1);
    const QDir folder(QCoreApplication::applicationDirPath() + "/../screenshots");
    folder.mkpath(".");
    // The window system may not have given the window its new size yet, or the renderer not have taken it up.
    const QSize size = Window().size() * Window().devicePixelRatio();
    QImage picture = Window().grabWindow();
    // Each further try advances game time by a frame, 60 at most, so what moves on the screen may
    // have changed by then.
    for (int frame = 0; picture.size() != size && frame < 60; ++frame) {
        QGuiApplication::sync();
        Step();
        picture = Window().grabWindow();
    }
    // Under a virtual display the renderer now and then keeps drawing at the old size. That is no fault of the
    // screen, so it is said and the misleading picture is left out.
    if (picture.size() != size) {
        std::cerr << "No picture of " << screen.toStdString() << ": it was drawn at the window's old size\n";
        return;
    }
    EXPECT_TRUE(picture.save(folder.filePath(label + '-' + screen + ".png")));
}

QStringList Player::ClippedTexts()
{
    Settle();
    QStringList found;
    for (Label* label : ShownLabels()) {
        if (label->property("clipped").toBool())
            found.append(QString("%1 clips %2").arg(QString::fromStdString(Describe(label)), label->Text()));
    }
    return found;
}

QStringList Player::ControlsOffScreen()
{
    Settle();
    QStringList found;
    const QRectF everywhere(-1e6, -1e6, 2e6, 2e6);
    for (QQuickItem* layer : Stage::Get().childItems())
        CollectOffScreen(layer, everywhere, found);
    return found;
}

QStringList Player::ControlsLeftOffScreen()
{
    const QStringList before = ControlsOffScreen();
    Step();
    QStringList outside = ControlsOffScreen();
    // The entries hold a control's place as well as its path, so one that moved between the two
    // looks has no equal in the first list and is dropped.
    outside.removeIf([&](const QString& control) { return !before.contains(control); });
    return outside;
}

bool Player::IsRendered()
{
    return QGuiApplication::platformName() != "offscreen";
}

QQuickWindow& Player::Window()
{
    return *Stage::Get().window();
}

void Player::Settle()
{
    constexpr int mostRounds = 200;
    // Handling an event may queue another, so this repeats until none is left; the bound stops
    // events that keep queueing each other.
    for (int round = 0; round < mostRounds; ++round) {
        if (!QAbstractEventDispatcher::instance()->processEvents(QEventLoop::AllEvents))
            break;
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (QQuickWindow* window = Stage::Get().window())
        QQuickWindowPrivate::get(window)->polishItems();
}

void Player::SendMouse(QEvent::Type type, QPointF place)
{
    const bool moves = type == QEvent::MouseMove;
    // A move keeps the button's state, so between Press and Release it is sent with the left
    // button held, as a drag. A press event already reports the button as down, a release as up.
    _pressed = moves ? _pressed : type == QEvent::MouseButtonPress;
    const QPointF local = Stage::Get().mapToScene(place);
    QWindowSystemInterface::handleMouseEvent<Synchronous>(&Window(), Timestamp(), local, Window().mapToGlobal(local),
                                                          _pressed ? Qt::LeftButton : Qt::NoButton,
                                                          moves ? Qt::NoButton : Qt::LeftButton, type);
    Step();
}

void Player::SendKey(int key, Qt::KeyboardModifiers modifiers, const QString& text)
{
    // Press and release are both delivered, synchronously, before the one Step, so no frame sees
    // the key held.
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease})
        QWindowSystemInterface::handleKeyEvent<Synchronous>(&Window(), Timestamp(), type, key, modifiers, text);
    Step();
}
