/*
 * Tests the 3D world from model bytes up to clicks on the screen. The first tests feed ModelAsset
 * a tiny glTF file built in memory, whole, damaged and cut short, and then the built-in models.
 * The others load a WorldView from inline QML, drive it with simulated frames and mouse events,
 * and read back positions, ray hits or the words that handlers append to the world's log. Each
 * LoadWorld starts with an empty log, but within a test the log grows, so later expectations
 * include the earlier words.
 */
#include <QRandomGenerator>
#include <QtEndian>

#include "engine/core/Time.h"
#include "engine/platform/Platform.h"
#include "engine/world/Animator.h"
#include "engine/world/Collider.h"
#include "engine/world/ModelAsset.h"
#include "engine/world/Physics.h"
#include "engine/world/Renderer.h"
#include "tests/support/InlineScene.h"

using Json = nlohmann::json;

namespace {

/// A triangle on an arm, with a clip that lifts the arm by 2 in a second and a looping one that does the same.
Json SmallModel()
{
    // The 68 bytes of the buffer are three corners (36), two key times (8) and two places (24),
    // which the byte offsets 36 and 44 rely on. Late is listed before Early on purpose: events
    // must fire by time and not by their order in the file.
    return Json::parse(R"({
        "asset": {"version": "2.0"}, "scenes": [{"nodes": [0]}],
        "nodes": [{"name": "Body", "children": [1]}, {"name": "Arm", "mesh": 0, "translation": [1, 0, 0]}],
        "meshes": [{"primitives": [{"attributes": {"POSITION": 0}}]}],
        "buffers": [{"byteLength": 68}], "bufferViews": [{"buffer": 0, "byteLength": 68}],
        "accessors": [{"bufferView": 0, "componentType": 5126, "count": 3, "type": "VEC3"},
                      {"bufferView": 0, "byteOffset": 36, "componentType": 5126, "count": 2, "type": "SCALAR"},
                      {"bufferView": 0, "byteOffset": 44, "componentType": 5126, "count": 2, "type": "VEC3"}],
        "animations": [
            {"name": "Lift", "samplers": [{"input": 1, "output": 2}],
             "channels": [{"sampler": 0, "target": {"node": 1, "path": "translation"}}],
             "extras": {"events": [{"time": 0.9, "name": "Late"}, {"time": 0, "name": "Early"}],
                        "curves": {"Reach": [[0, 0], [1, 4]]}}},
            {"name": "Pump", "samplers": [{"input": 1, "output": 2}],
             "channels": [{"sampler": 0, "target": {"node": 1, "path": "translation"}}],
             "extras": {"loop": true, "events": [{"time": 0.5, "name": "Beat"}]}}]})");
}

// Packs a description and the fixed numbers into a binary glTF: a 12-byte header, then a JSON and
// a BIN chunk, each led by its length and type.
QByteArray Glb(const Json& description)
{
    // 17 floats make the 68 bytes that SmallModel declares; change both together. The places run
    // from (1, 0, 0) to (1, 2, 0).
    const std::array<float, 17> numbers{0, 0, 0, 1, 0, 0, 0, 1, 0, /* times */ 0, 1, /* places */ 1, 0, 0, 1, 2, 0};
    const auto word = [](qsizetype value) {
        QByteArray bytes(4, 0);
        qToLittleEndian(static_cast<quint32>(value), bytes.data());
        return bytes;
    };
    QByteArray json = QByteArray::fromStdString(description.dump());
    // Chunks must end on a multiple of four bytes, and JSON is padded with spaces. The outer
    // remainder turns 4 into 0 for a length that already fits: 10 bytes get 2 spaces, 12 get none.
    json.append((4 - json.size() % 4) % 4, ' ');
    // The explicit 4 keeps the closing zero byte of the chunk type, which a plain literal would
    // lose.
    const QByteArray chunks = word(json.size()) + "JSON" + json + word(sizeof numbers) + QByteArray("BIN\0", 4) +
                              QByteArray(reinterpret_cast<const char*>(numbers.data()), sizeof numbers);
    // The total length counts the 12 bytes of the header itself.
    return "glTF" + word(2) + word(12 + chunks.size()) + chunks;
}

/// The window is larger than the stage, so that a mix-up of their units shows.
class WorldTest : public InlineScene
{
protected:
    WorldTest() : InlineScene({1920, 1080}) {}

    // Puts the nodes into a world seen by a camera at z 5. Handlers in them can reach the log as
    // world.log.
    void LoadWorld(const QByteArray& nodes)
    {
        Load("WorldView { id: world; property string log; anchors.fill: parent; background: '#5BB5E0'\n"
             "camera: WorldCamera { objectName: 'Camera'; z: 5 }\n" +
             nodes + "}");
    }
    // Handlers put a space before each word, so the first one is trimmed away here.
    std::string Log() const { return scene.Get()->property("log").toString().trimmed().toStdString(); }
};

} // namespace

TEST(ModelAssetTest, RefusesFilesThatAreDamagedOrReachOutside)
{
    // If the sound model did not load, the refusals below would prove nothing.
    ASSERT_TRUE(ModelAsset::FromBytes(Glb(SmallModel())));
    // Each row spoils one value of a sound model. Some break the sizes: an offset of 60 plus 36
    // bytes of corners passes the end at 68, and 3,000,000,000 corners no longer fit 32-bit
    // arithmetic. One place for two key times leaves a sampler uneven, node 0 as a child of node 1
    // closes a loop, and mesh 7 and node 9 do not exist.
    const std::vector<std::pair<const char*, Json>> faults{
        {"/buffers/0/uri", "/etc/passwd"},
        {"/images", Json::parse(R"([{"uri": "../secret.png"}])")},
        {"/bufferViews/0/byteLength", 4096},
        {"/accessors/0/count", 3'000'000'000},
        {"/accessors/0/byteOffset", 60},
        {"/accessors/2/count", 1},
        {"/nodes/1/children", {0}},
        {"/nodes/1/mesh", 7},
        {"/meshes/0/primitives/0/indices", 2},
        {"/animations/0/channels/0/target/node", 9},
        {"/animations/0/extras/curves/Reach", Json::array()},
    };
    for (const auto& [where, value] : faults) {
        Json model = SmallModel();
        // Assigning through a JSON pointer also creates places that the model lacks, such as
        // /images.
        model[Json::json_pointer(where)] = value;
        QString error;
        EXPECT_FALSE(ModelAsset::FromBytes(Glb(model), &error)) << where;
        EXPECT_FALSE(error.isEmpty()) << where;
    }
}

TEST(ModelAssetTest, SurvivesTruncationAndRandomDamage)
{
    const QByteArray sound = Glb(SmallModel());
    for (qsizetype size = 0; size < sound.size(); ++size)
        EXPECT_FALSE(ModelAsset::FromBytes(sound.first(size))) << size;

    // The fixed seed repeats the same damage in each run, so a failure can be reproduced.
    QRandomGenerator dice(1);
    for (int round = 0; round < 3000; ++round) {
        QByteArray damaged = sound;
        // Even rounds only swap digits, about one in 30, so that the JSON can still parse and the
        // damage reaches the checks of sizes and indices. Odd rounds overwrite any byte, about one
        // in 600.
        const bool keepsSyntax = round % 2 == 0;
        // The cast to uchar is needed because isdigit is undefined for negative values, which
        // bytes above 127 can be as char.
        for (char& byte : damaged)
            if (keepsSyntax ? std::isdigit(uchar(byte)) && dice.bounded(30) == 0 : dice.bounded(600) == 0)
                byte = static_cast<char>(keepsSyntax ? '0' + dice.bounded(10) : dice.bounded(256));
        // The result is ignored, since some damage still leaves a readable model; the call only
        // has to return.
        ModelAsset::FromBytes(damaged);
    }
}

TEST(ModelAssetTest, ReadsEveryBuiltInModel)
{
    const QFileInfoList files = QDir(Platform::ContentPath("models")).entryInfoList({"*.glb"});
    // With no files the loop would pass without checking anything.
    ASSERT_FALSE(files.isEmpty());
    for (const QFileInfo& file : files)
        EXPECT_TRUE(ModelAsset::Named(file.baseName())) << file.baseName().toStdString();
}

TEST_F(WorldTest, ClipsMoveDeclaredPartsOnTheScaledClock)
{
    LoadWorld(R"(GltfModel {
        name: "Model"
        ModelPart { name: "Arm"; Node { objectName: "Held"; z: 1 } }
        Animator { onKeyFrame: name => world.log += " " + name; onFinished: clip => world.log += " end of " + clip }
    })");
    ModelAsset::FromBytes(Glb(SmallModel()))->ShowIn(scene.Find("Model"));
    auto* animator = scene.GetComponentInChildren<Animator>();
    const SceneObject held = scene.Find("Held");
    // The declared Arm has taken its place in the model's tree, so Body is two steps above Held.
    EXPECT_EQ(held.Parent().Parent().Name(), "Body");
    EXPECT_FALSE(animator->Play("Missing"));

    // At half speed one second plays 0.5 s of the clip. The arm has risen from 0 to 1, which with
    // its x of 1 and the z of Held gives (1, 1, 1), and Reach is halfway from 0 to 4.
    Time::SetScale(0.5f);
    animator->Play("Lift");
    Frames::Run(1);
    EXPECT_LT(held.Position().distanceToPoint({1, 1, 1}), 1e-3f);
    EXPECT_NEAR(animator->Curve("Reach"), 2, 1e-3);
    // Two more seconds at full speed run past the end: Late fires at 0.9, the clip finishes, and
    // the arm keeps its last height.
    Time::SetScale(1);
    Frames::Run(2);
    EXPECT_EQ(Log(), "Early Late end of Lift");
    EXPECT_EQ(held.Position().y(), 2);

    // After 0.2 s of a 0.4 s fade both clips weigh half: Lift holds 2 and Pump has reached 0.4,
    // which makes 1.2.
    animator->CrossFade("Pump", 0.4f);
    Frames::Run(0.2);
    EXPECT_NEAR(held.Position().y(), (2 + 0.4) / 2, 1e-3);
    // Pump is now at 2.2 s, so its event at 0.5 has fired in two rounds and not yet in the third.
    // A looping clip reports no end.
    Frames::Run(2);
    EXPECT_EQ(Log(), "Early Late end of Lift Beat Beat");

    // Rebind returns the arm to the pose of the model, where y is 0.
    animator->Rebind();
    EXPECT_EQ(held.Position().y(), 0);
}

TEST_F(WorldTest, RaysFindTheNearestEnabledColliderOfTheirLayers)
{
    LoadWorld(R"(
        Node { objectName: "Near"; z: 2; Collider { layer: "Glass"; size: Qt.vector3d(1, 1, 1) } }
        Node { objectName: "Turned"; eulerRotation.y: 90; scale.x: 2; Collider { size: Qt.vector3d(1, 1, 0.1) } }
        GltfModel { name: "Bead"; source: "Abacus"; part: "Bead"; z: -3; Collider { tag: "Toy" } })");
    // The ray leaves the camera at z 5 through the middle of the stage and runs down the z axis,
    // past z 2, 0 and -3.
    const Ray ray = Camera::Showing(scene.Find("Near")).ScreenPointToRay({640, 360});
    const auto names = [&](float reach, const std::optional<LayerMask>& layers) {
        QStringList found;
        for (const RaycastHit& hit : Physics::RaycastAll(ray, reach, layers))
            found << hit.object.Name();
        return found.join(" ").toStdString();
    };
    // An empty optional means all layers, while the default LayerMask further down holds none.
    EXPECT_EQ(names(100, {}), "Near Turned Bead");
    // Near is left out by its layer, and Bead, about 8 away, by the reach of 5.
    EXPECT_EQ(names(5, LayerMask{"Default"}), "Turned");
    EXPECT_EQ(names(100, LayerMask()), "");
    // Turned is 1 wide, doubled by its scale, and the quarter turn lays that width along z. Its
    // front is therefore at z 1, 4 from the camera; ignoring the scale or the rotation would give
    // another distance.
    EXPECT_NEAR(Physics::Raycast(ray, 100, LayerMask{"Default"})->distance, 4, 1e-4);

    // An inactive object and a disabled collider must both let the ray through to the bead.
    scene.Find("Near").SetActive(false);
    scene.Find("Turned").GetComponent<Collider>()->SetEnabled(false);
    EXPECT_EQ(Physics::Raycast(ray)->object.Tag(), "Toy");
}

TEST_F(WorldTest, CollidersHearOfThePointer)
{
    LoadWorld(R"(Node { objectName: "Box"; x: 2; y: 1; Collider {
        size: Qt.vector3d(0.3, 0.3, 0.3)
        onPointerEntered: world.log += " enter"; onPointerExited: world.log += " exit"
        onPointerPressed: world.log += " down"; onPointerDragged: world.log += " drag"
        onPointerReleased: world.log += " up"; onPointerClicked: world.log += " click" } })");
    const QPoint box = Pixel(scene.Find("Box"));
    Click(box);
    // The pointer is still on the box, so no second enter comes. Having pressed there, the box
    // keeps hearing the drag and the release outside it, but gets no click.
    Mouse(QTest::MousePress, box);
    Mouse(QTest::MouseMove, {10, 10});
    Mouse(QTest::MouseRelease, {10, 10});
    EXPECT_EQ(Log(), "enter down click up down exit drag up");
}

TEST_F(WorldTest, PanelItemsLieOnTheirPlaceInTheWorld)
{
    // The panel shows 400 pixels on 2 metres, 200 to the metre, around its centre. Corner at (0.9,
    // 0.4) is thus pixel (200 + 180, 100 - 80) = (380, 20), the middle of Key.
    LoadWorld(R"(
        Node { objectName: "Wall"; x: -1; eulerRotation.y: 40
            Node { objectName: "Corner"; x: 0.9; y: 0.4 }
            WorldPanel { width: 400; height: 200; metres: 2
                Rectangle { anchors.fill: parent; Text { anchors.centerIn: parent; text: "12 + 30"; font.pixelSize: 70 } }
                MouseArea { objectName: "Key"; x: 370; y: 10; width: 20; height: 20; onClicked: world.log += "x" } } }
        GltfModel { source: "Abacus"; x: 1.5; scale: Qt.vector3d(1.5, 1.5, 1.5) }
        GltfModel { name: "Bead"; source: "Abacus"; part: "Bead"; x: -1; y: 1.3; scale: Qt.vector3d(4, 4, 4) }
        Node { objectName: "Burst"; y: 1; ParticleSystem { playOnStart: true; destroyWhenDone: true; colors: ["gold"] } })");
    const SceneObject wall = scene.Find("Wall");
    const SceneObject key = wall.Find("Key");
    ASSERT_TRUE(key.IsWithin(wall));
    Click(Pixel(scene.Find("Corner")));
    // From a new viewpoint Corner has another pixel, and the click there must still meet the key.
    scene.Find("Camera").SetPosition({-1, 0.5f, 4});
    Click(Pixel(scene.Find("Corner")));
    EXPECT_EQ(Log(), "xx");
    Frames::Run(0.3);
    QImage picture(2, 2, QImage::Format_RGB32);
    picture.fill(Qt::red);
    Renderer(scene.Find("Bead")).SetPicture(picture);
    Screenshot("engine-world");
    // Colours can only be read where the scene is really drawn.
    if (IsRendered()) {
        const QColor bead = application.Window().grabWindow().pixelColor(Pixel(scene.Find("Bead")));
        // Compares channels instead of an exact red, because lighting changes the shade.
        EXPECT_GT(bead.red(), bead.green() + 100);
    }

    // Half a turn shows the panel's back, which takes no clicks although its items stay visible.
    wall.SetLocalRotation(QQuaternion::fromEulerAngles(0, 180, 0));
    Click(Pixel(scene.Find("Corner")));
    EXPECT_EQ(Log(), "xx") << "seen from behind";
    EXPECT_TRUE(key.Item()->isVisible());
    wall.SetActive(false);
    EXPECT_FALSE(key.Item()->isVisible());

    // By now the burst is over, and destroyWhenDone has removed its object from the scene.
    Frames::Run(1.2);
    EXPECT_FALSE(scene.Find("Burst"));
}
