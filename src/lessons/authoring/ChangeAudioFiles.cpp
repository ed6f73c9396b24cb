/*
 * Pairs two folder trees by position and writes the files of one over the other. Both listings go
 * through one helper whose sorting by name makes the pairing repeatable.
 */
#include "lessons/authoring/ChangeAudioFiles.h"

#include "foundation/files/AtomicFile.h"
#include "foundation/log/DebugEx.h"

#include <QDir>

namespace {

QStringList Entries(const QString& folder, QDir::Filters kind)
{
    QStringList paths;
    if (folder.isEmpty()) // Which Qt would take for the working directory.
        return paths;
    for (const QFileInfo& entry : QDir(folder).entryInfoList(kind, QDir::Name))
        paths << entry.filePath();
    return paths;
}

} // namespace

bool ChangeAudioFiles::TryCopyAudio() const
{
    const QStringList recorded = GetDirectories(pathToNewAudio);
    const QStringList lessons = GetDirectories(pathToRootAudio);
    // Checked before any copying, since one extra folder would shift each pair after it.
    if (lessons.isEmpty() || recorded.size() != lessons.size())
        return false;

    bool copiedAll = true;
    for (qsizetype index = 0; index < lessons.size(); ++index) {
        // A lesson without a subfolder yields an empty path, which is counted as a failure while
        // the other lessons go on.
        const QString target = GetDirectories(lessons[index]).value(0);
        if (!target.isEmpty() && CopyAudioFiles(target, GetAudioFiles(GetDirectories(recorded[index]).value(0))))
            DebugEx::Log("Ready: " + target);
        else
            copiedAll = false;
    }
    DebugEx::Log("End");
    return copiedAll;
}

QStringList ChangeAudioFiles::GetDirectories(const QString& path)
{
    return Entries(path, QDir::Dirs | QDir::NoDotAndDotDot);
}

QStringList ChangeAudioFiles::GetAudioFiles(const QString& folder)
{
    return Entries(folder, QDir::Files);
}

bool ChangeAudioFiles::CopyAudioFiles(const QString& target, const QStringList& files)
{
    // Stops at the first file that fails; those already written stay. An empty list counts as
    // success.
    return std::ranges::all_of(files, [&](const QString& file) {
        const auto bytes = AtomicFile::Read(file);
        return bytes && AtomicFile::Write(target + '/' + QFileInfo(file).fileName(), *bytes);
    });
}
