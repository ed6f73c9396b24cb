/*
 * Tests card tracking with painted camera frames in place of a real camera. A Hold describes how a
 * card is held, and its projection serves twice: ClutteredFrame draws the card with it, and the
 * first test compares the tracked corners with it. The fixture's camera override reads _frame
 * whenever it is asked, so Show changes what the scene sees by replacing that image and stepping.
 * The tests then check the figure, the lock, and the photo with its screen rotation.
 */
#include "engine/camera/CameraFeed.h"
#include "engine/platform/Platform.h"
#include "engine/platform/ScreenRotation.h"
#include "engine/world/Animator.h"
#include "engine/world/Camera.h"
#include "engine/world/Space.h"
#include "student/cards/PuzzleManager.h"
#include "tests/journeys/ar/ArVisit.h"

#include <QPainter>
#include <QRandomGenerator>

namespace {

/// How a card is held: its width in pixels, and its turns in degrees.
struct Hold
{
    QPointF middle{640, 380};
    double width = 560;
    double tilt = 0;
    double swing = 0;
    double spin = 0;

    /// From a card that is one unit wide around the origin, with y down.
    QTransform ToFrame() const
    {
        constexpr float FocalLength = 938;
        QMatrix4x4 card;
        // The depth is 938 / width, so a card one unit wide facing the camera covers width pixels.
        // For middle.x 400 and width 300 the shift is -0.8 at depth 3.127, which projects to 640 -
        // 240 = 400. The turns below apply to the card in reverse order: spin, then swing, then
        // tilt, and the shift last.
        card.translate(float((middle.x() - 640) / width), float((middle.y() - 360) / width),
                       FocalLength / float(width));
        card.rotate(float(-tilt), 1, 0, 0);
        card.rotate(float(swing), 0, 1, 0);
        card.rotate(float(spin), 0, 0, 1);
        // The last row copies the depth into w, so the perspective division yields pixels around
        // the centre (640, 360). toTransform drops the z row and column, which loses nothing
        // because the card lies flat at z = 0.
        const QMatrix4x4 lens(FocalLength, 0, 640, 0, 0, FocalLength, 360, 0, 0, 0, 1, 0, 0, 0, 1, 0);
        return (lens * card).toTransform();
    }
};

// The path starts from the executable's folder, and a file that cannot be read gives a null image
// rather than an error.
QImage CardPicture(const QString& name)
{
    return QImage(QCoreApplication::applicationDirPath() + "/../share/standin/files/cards/" + name + ".png");
}

QImage ClutteredFrame(const QImage& picture, const Hold& hold)
{
    QImage frame(1280, 720, QImage::Format_RGB32);
    frame.fill(QColor(150, 120, 90));
    QPainter painter(&frame);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    // The fixed seed repeats the same clutter on every call, so frames differ only by the card and
    // a failure can be repeated.
    QRandomGenerator random(7);
    for (int i = 0; i < 250; ++i) {
        painter.setBrush(QColor::fromHsv(random.bounded(360), random.bounded(120), random.bounded(60, 240)));
        const QRect place{random.bounded(1280), random.bounded(720), random.bounded(10, 140), random.bounded(10, 90)};
        i % 2 ? painter.drawRect(place) : painter.drawEllipse(place);
    }
    painter.setTransform(hold.ToFrame());
    // The picture fills 1 by 2/3 units around the origin, the card that ToFrame expects; another
    // aspect ratio would be stretched.
    painter.drawImage(QRectF(-0.5, -1 / 3.0, 1, 2 / 3.0), picture);
    painter.end();
    return frame;
}

class Tracking : public ArVisit
{
protected:
    void SetUp() override
    {
        // Set before the camera is switched on, so that the scene finds this one. Until the first
        // Show it delivers a null image.
        CameraFeed::Override() = {{"camera"}, [this] { return _frame; }};
        EnterCardCorner();
        SwitchCameraOn();
        Step(15);
    }

    void Show(const QImage& picture, const Hold& hold = {})
    {
        _frame = ClutteredFrame(picture, hold);
        for (int frame = 0; frame < 4; ++frame) {
            // A deep copy has its own cacheKey, so the unchanged picture arrives as a new image
            // each time.
            _frame = _frame.copy();
            Step(3);
        }
    }

    QImage _frame;
};

} // namespace

TEST_F(Tracking, AFigureStandsOnItsCardHoweverItIsHeld)
{
    const std::vector<std::pair<QString, Hold>> cases{
        {"Fox", {}},
        {"Owl", {.middle = {400, 300}, .width = 300, .spin = 100}},
        {"Fox", {.middle = {820, 420}, .width = 420, .swing = 35, .spin = 180}},
        {"Owl", {.width = 680, .tilt = 48, .spin = -15}},
    };
    for (const auto& [name, hold] : cases) {
        SCOPED_TRACE(hold.width);
        Show(CardPicture(name.toLower()), hold);
        ASSERT_TRUE(WaitFor("TrackedCard/" + name, 2));
        EXPECT_EQ(Find<Animator>("TrackedCard")->CurrentClip(), "Idle");
        EXPECT_FALSE(IsShown("Padlock"));
        const SceneObject card = Find("TrackedCard");
        for (const QPointF corner : {QPointF(-0.5, -0.33), QPointF(0.5, -0.33), QPointF(0.5, 0.33)}) {
            // Hold counts y downwards and the card's own space upwards, hence the minus sign. With
            // the default hold, corner (0.5, 0.33) belongs near pixel (920, 565), and 10 pixels of
            // error are allowed.
            const QVector3D point = Space::ToWorld(card, {float(corner.x()), float(-corner.y()), 0});
            EXPECT_LT(
                QLineF(Camera::Showing(card).WorldToScreenPoint(point).value(), hold.ToFrame().map(corner)).length(),
                10);
        }
    }
    Screenshot("figure");
}

TEST_F(Tracking, AnUnownedCardIsLockedAndAnotherPictureIsNothing)
{
    // The fox comes first so that the whale has a figure to displace; the fox must be gone once
    // the lock shows.
    Show(CardPicture("fox"));
    Show(CardPicture("whale"), {.tilt = 20});
    EXPECT_TRUE(IsShown("Padlock"));
    EXPECT_FALSE(IsShown("FigureLoading"));
    EXPECT_FALSE(Find("TrackedCard/Fox"));
    Screenshot("lock");

    // mirrored() flips the picture top to bottom, which no turn of a real card can produce, so it
    // must not pass for the fox.
    Show(CardPicture("fox").mirrored());
    EXPECT_FALSE(IsShown("TrackedCard"));
    EXPECT_TRUE(IsShown("ar_show_card"));

    PuzzleManager::I()->arManager->LoadAnimation(1, true);
    EXPECT_TRUE(Find("TrackedCard/Fox"));
}

TEST_F(Tracking, ThePhotoHoldsTheCameraPictureAndTheFigure)
{
    QUrl opened;
    Platform::Override().openUrl = [&](const QUrl& url) { opened = url; };
    Show(CardPicture("fox"), {.tilt = 45});
    ASSERT_TRUE(WaitFor("TrackedCard/Fox", 2));
    // Both points are taken while the live view is still up. They can serve as photo pixels
    // because the screen and the camera frame share their coordinates.
    const QPoint shutter = PlaceOf(Find("Shutter")).toPoint();
    const QVector3D head = Find("TrackedCard/Head").Position();
    const QPoint figure = Camera::Showing(Find("TrackedCard")).WorldToScreenPoint(head).value().toPoint();
    Click("Shutter");
    Click("ar_share");
    Screenshot("photo");

    EXPECT_EQ(opened.fileName(), "VandelixAR.jpg");
    const QImage photo(opened.toLocalFile());
    ASSERT_EQ(photo.size(), _frame.size());
    // Averages the grey difference over a row of 60 pixels. It must stay below 4 where the shutter
    // button was, which shows that the button is not in the photo while allowing for JPEG loss,
    // and exceed 10 where the figure covers the camera picture.
    const auto difference = [&](QPoint middle) {
        int sum = 0;
        for (int x = -30; x < 30; ++x)
            sum += std::abs(qGray(photo.pixel(middle + QPoint(x, 0))) - qGray(_frame.pixel(middle + QPoint(x, 0))));
        return sum / 60;
    };
    EXPECT_LT(difference(shutter), 4);
    if (IsRendered()) {
        EXPECT_GT(difference(figure), 10);
    }

    // The device is turned while the photo is open: the shutter must keep its place until the
    // viewer closes, and only then move below y = 600. Closing the camera brings landscape back
    // although the device is still held upside down.
    ScreenRotation::deviceOverride = Qt::InvertedPortraitOrientation;
    Step();
    EXPECT_EQ(PlaceOf(Find("Shutter")).toPoint(), shutter);
    Click("PhotoViewer/Close");
    Step();
    EXPECT_GT(PlaceOf(Find("Shutter")).y(), 600);
    Click("CloseCamera");
    EXPECT_EQ(ScreenRotation::Current(), Qt::LandscapeOrientation);
}
