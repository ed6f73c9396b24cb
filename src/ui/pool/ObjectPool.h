#pragma once

#include "engine/core/SceneObject.h"

#include <deque>

/// Recycles the objects of repeated rows. T is the component that a row carries; all pools of one T share their rows.
template <class T>
class ObjectPool
{
public:
    explicit ObjectPool(QString poolName) : name(std::move(poolName)) {}

    /// The oldest free row, or else a new copy of `blueprint`, active under `parent`.
    T* Instantiate(QQmlComponent* blueprint, const SceneObject& parent)
    {
        std::erase(_pool, nullptr); // Free rows go with their scene.
        SceneObject row;
        if (_pool.empty()) {
            row = SceneObject::Instantiate(blueprint, parent);
        } else {
            row = _pool.front();
            _pool.pop_front();
            row.SetParent(parent);
        }
        row.SetLocalScale({1, 1, 1});
        row.SetActive(true);
        return row.GetComponent<T>();
    }

    void Destroy(T* item)
    {
        if (!item || std::find(_pool.begin(), _pool.end(), item) != _pool.end())
            return;
        if (!_parent) {
            _parent = SceneObject::Create(name + "_pool");
            _parent.SetActive(false);
        }
        _pool.emplace_back(item);
        SceneObject(item).SetActive(false);
        SceneObject(item).SetParent(_parent);
    }

    void DestroyChildAt(const SceneObject& container, int index) { Destroy(container.Child(index).GetComponent<T>()); }

    void DestroyAllToPool(const SceneObject& container)
    {
        for (T* item : container.GetComponentsInChildren<T>())
            Destroy(item);
    }

private:
    static inline std::deque<QPointer<T>> _pool;

    SceneObject _parent;
    QString name;
};
