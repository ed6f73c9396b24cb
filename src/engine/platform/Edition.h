#pragma once

#include <QMap>
#include <QUrl>

#include <vector>

/// What tells one program from another. Each program's main.cpp picks one, and so does a test.
struct Edition
{
    struct Switches
    {
        bool IS_VANDELIX_AR = false;
        bool NO_LESSON = false;
        bool IS_TEACHER_APP = false;
        bool IS_SCHOOL_APP = false;
    };

    /// A scene that is loaded at start-up and stays. Scenes that come and go lie at Stage::WorldLayer.
    struct PersistentScene
    {
        QUrl file;
        int layer = 0;
    };

    /// The running edition.
    static Edition& Current()
    {
        static Edition edition;
        return edition;
    }

    /// Also names the folders of the edition's files.
    QString productName = "Vandelix";
    Switches switches;
    bool isTestMode = false;
    std::vector<PersistentScene> persistentScenes;
    /// The scenes that can be loaded by name.
    QMap<QString, QUrl> scenes;
};
