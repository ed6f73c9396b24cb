#pragma once

#include "engine/core/Component.h"

/// Copies new recordings over the lessons' clips. Both folders hold one folder for each lesson, with the clips in its
/// first subfolder; the lessons are paired in the order of their names.
class ChangeAudioFiles : public Component
{
    Q_OBJECT
    QML_ELEMENT
    SCENE_VALUE(QString, pathToNewAudio, "NewAudio")
    SCENE_VALUE(QString, pathToRootAudio, "Russian")

public:
    /// False, and nothing is copied, when the numbers of lessons differ; false too when a file could not be copied.
    Q_INVOKABLE bool TryCopyAudio() const;

    static QStringList GetDirectories(const QString& path);
    static QStringList GetAudioFiles(const QString& folder);
    static bool CopyAudioFiles(const QString& target, const QStringList& files);
};
