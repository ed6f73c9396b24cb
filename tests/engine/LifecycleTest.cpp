/*
 * Checks when components are created, enabled, started, disabled and destroyed, and how
 * singletons, cross-thread work, child lists and long lists behave on top of that. Probe
 * components write their hooks to a shared trace as QML scenes are loaded, switched and destroyed.
 * Hooks takes the trace and empties it, so an expectation covers just what happened since the
 * previous call. Many effects wait for the next frame, so where Frames::Step stands is part of
 * what is tested.
 */
#include "engine/core/Singleton.h"
#include "engine/core/ThreadHelper.h"
#include "engine/helpers/TransformEx.h"
#include "engine/widgets/ListBox.h"
#include "tests/support/InlineScene.h"

#include <thread>

using testing::ElementsAre;

namespace {

std::vector<std::string> trace;

class IRole
{
public:
    virtual ~IRole() = default;
};

// Being a component, a singleton and an IRole at once, it can be looked up by its own type and by
// the interface.
class Probe : public Component, public Singleton<Probe>, public IRole
{
protected:
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

private:
    void Note(const std::string& hook) const { trace.push_back(hook + ' ' + objectName().toStdString()); }
};

class LifecycleTest : public InlineScene
{
protected:
    // The type must be registered before a scene is loaded, or `import Probes` would not resolve.
    LifecycleTest() { qmlRegisterType<Probe>("Probes", 1, 0, "Probe"); }
    static std::vector<std::string> Hooks() { return std::exchange(trace, {}); }
};

} // namespace

TEST_F(LifecycleTest, HooksFollowTheHierarchyThroughItemsAndNodes)
{
    Load(R"(import Probes
        Item {
            Item { objectName: "Panel"; visible: false; Probe { objectName: "a" } }
            View3D { objectName: "View"; Node { objectName: "Shelf"; Node { Probe { objectName: "b" } } } }
        })");
    // A component under a hidden item is created, but neither enabled nor started.
    EXPECT_THAT(Hooks(), ElementsAre("create a", "create b", "enable b", "start b"));

    scene.Find("Panel").SetActive(true);
    scene.Find("Shelf").SetActive(false);
    EXPECT_THAT(Hooks(), ElementsAre("enable a", "disable b"));

    // "b" is already off because of Shelf, so only "a" reports a change. Turning Shelf on under an
    // inactive scene sets just its own flag, and "b" is enabled once the scene returns.
    scene.SetActive(false);
    scene.Find("Shelf").SetActive(true);
    EXPECT_TRUE(scene.Find("Panel").IsActive());
    EXPECT_FALSE(scene.Find("Shelf").IsActiveInHierarchy());
    scene.SetActive(true);
    EXPECT_THAT(Hooks(), ElementsAre("disable a", "enable a", "enable b"));

    scene.Find("View").Destroy();
    EXPECT_THAT(Hooks(), ElementsAre());
    Frames::Step();
    // Destruction waits for the frame. The start of "a", due since it was first enabled, comes
    // before it, while "b" is disabled before it is destroyed and does not start a second time.
    EXPECT_THAT(Hooks(), ElementsAre("start a", "disable b", "destroy b"));
}

TEST_F(LifecycleTest, TheLastManagerToStartIsTheInstanceAndHiddenOnesAreStillFound)
{
    EXPECT_EQ(Singleton<IRole>::I(), nullptr);
    Load(R"(import Probes
        Item {
            Item { visible: false; Probe { objectName: "hidden" } }
            Item { objectName: "Both"; Probe { objectName: "first" } Probe { objectName: "last" } }
        })");
    // "first" and "last" both start, and the later one takes the place. "hidden" never starts, so
    // it does not compete.
    EXPECT_EQ(Probe::I()->objectName(), "last");
    EXPECT_NE(Singleton<IRole>::I(), nullptr);

    scene.Find("Both").Destroy();
    Frames::Step();
    // No started instance is left, yet I() still finds the probe under the hidden item.
    EXPECT_TRUE(Probe::NoInstance());
    EXPECT_EQ(Probe::I()->objectName(), "hidden");

    Stage::Get().Clear(false);
    EXPECT_EQ(Singleton<IRole>::I(), nullptr);
}

TEST_F(LifecycleTest, WorkFromOtherThreadsRunsInOrderInTheNextFrame)
{
    const auto note = [](const char* what) { trace.emplace_back(what); };
    std::thread([&] {
        ThreadHelper::InvokeInMainThread(note, "first");
        // Joining here makes sure that both calls are queued before the main thread makes its own,
        // which still runs first because it does not wait for a frame.
        ThreadHelper::InvokeInMainThread(note, "second");
    }).join();
    ThreadHelper::InvokeInMainThread(note, "at once");

    std::future<bool> failed = SceneObject::Create("Dispatcher").AddComponent<UMTDispatcher>()->EnqueueAsync([] {
        throw std::runtime_error("carried by the future");
    });
    Frames::Step();

    EXPECT_THAT(Hooks(), ElementsAre("at once", "first", "second"));
    // The exception does not escape from the frame; it is kept until get() is called.
    EXPECT_THROW(failed.get(), std::runtime_error);
}

TEST_F(LifecycleTest, ContainersAreClearedAtOnceAndClampedFromTheOldest)
{
    const SceneObject list = SceneObject::Create("List", SceneObject::Create("Panel"));
    for (const char* name : {"Keep1", "Other", "Keep2"})
        SceneObject::Create(name, list);

    TransformEx::DestroyAllChildren(list, "Keep");
    // The count is right before any frame has run, so code may refill a container straight after
    // clearing it.
    EXPECT_EQ(list.ChildCount(), 2);
    // The oldest child, Keep1, goes first.
    TransformEx::ClampChildCount(list, 1);
    Frames::Step();
    EXPECT_EQ(list.ChildCount(), 1);
    EXPECT_EQ(TransformEx::GetPath(list.Child(0)), "Panel/List/Keep2");
}

TEST_F(LifecycleTest, ALongListMakesOnlyTheRowsInView)
{
    Load("ListBox { width: 300; height: 200; rowHeight: 90; row: Item {} }");
    auto* list = scene.GetComponent<ListBox>();
    // Keyed by row object, so a reused row overwrites its old index and the size counts the
    // objects made.
    std::map<QObject*, int> rows;
    list->onBindRow.Subscribe(list, [&](const SceneObject& row, int index) { rows[row.Get()] = index; });

    list->SetCount(1000);
    list->ScrollTo(999);
    // A height of 200 shows at most four rows of 90, which leaves room for a few spare ones.
    EXPECT_LE(rows.size(), 8);
    EXPECT_THAT(rows, testing::Contains(testing::Pair(testing::_, 999)));
}
