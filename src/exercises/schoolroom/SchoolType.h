#pragma once

#include "app/roles/ISchoolRoom.h"
#include "engine/core/SceneProperties.h"

#include <QtQml/qqmlregistration.h>

namespace School {

/// The objects that the room shows in one of its modes: `SchoolType { mode: SchoolType.Homework; objects: [...] }`.
class SchoolType : public QObject
{
    Q_OBJECT
    QML_ELEMENT

public:
    /// `Mode`, as scenes name it.
    enum SceneMode { Default = int(Mode::Default), Homework = int(Mode::Homework), Lesson = int(Mode::Lesson) };
    Q_ENUM(SceneMode)

    SCENE_VALUE(SceneMode, mode, Default)
    SCENE_OBJECTS(objects)

public:
    bool IsFor(Mode roomMode) const { return Mode(mode) == roomMode; }

    void SetActive(bool flag) const
    {
        for (const SceneObject& object : objects)
            object.SetActive(flag);
    }
};

} // namespace School
