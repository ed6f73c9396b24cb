/*
 * Checks that rows returned to an ObjectPool are lent out again, even by another pool, unless they
 * were destroyed with their scene or are already lent.
 */
#include "ui/pool/ObjectPool.h"
#include "engine/world/Collider.h"
#include "tests/support/InlineScene.h"

using ObjectPoolTest = InlineScene;

TEST_F(ObjectPoolTest, PoolsShareFreeRowsButNotThoseThatWentWithTheirScene)
{
    QQmlComponent row(&Scenes::Qml());
    row.setData("import QtQuick3D\nimport Vandelix.Engine\nNode { Collider {} }", {});
    ObjectPool<Collider> first("first");
    ObjectPool<Collider> second("second");

    Load("Node {}");
    const QPointer<Collider> made = first.Instantiate(&row, scene);
    first.DestroyAllToPool(scene);
    EXPECT_EQ(scene.ChildCount(), 0);
    EXPECT_EQ(second.Instantiate(&row, scene), made);
    EXPECT_TRUE(made->IsActiveAndEnabled());

    // The row is free when the stage is cleared, so the pool must pass over a destroyed row and
    // make a new one.
    second.DestroyChildAt(scene, 0);
    Stage::Get().Clear(false);
    Load("Node {}");
    EXPECT_TRUE(made.isNull());
    EXPECT_NE(second.Instantiate(&row, scene), nullptr);
}

TEST_F(ObjectPoolTest, ARowReturnedTwiceIsHandedOutOnce)
{
    QQmlComponent row(&Scenes::Qml());
    row.setData("import QtQuick3D\nimport Vandelix.Engine\nNode { Collider {} }", {});
    ObjectPool<Collider> pool("twice");

    Load("Node {}");
    Collider* made = pool.Instantiate(&row, scene);
    pool.Destroy(made);
    pool.Destroy(made);
    pool.Destroy(nullptr);
    EXPECT_EQ(pool.Instantiate(&row, scene), made);
    // Had the second return been queued as well, this call would hand out the same row to two
    // users.
    EXPECT_NE(pool.Instantiate(&row, scene), made);
    EXPECT_EQ(scene.ChildCount(), 2);
}
