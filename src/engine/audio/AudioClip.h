#pragma once

#include <QString>

#include <memory>
#include <vector>

struct AudioClip;
/// Clips never change once made, so sources and the sound thread share them freely. Null is a missing clip.
using AudioClipPtr = std::shared_ptr<const AudioClip>;

/// A decoded sound.
struct AudioClip
{
    /// A clip of the installed content, by its path without an extension: "Audio/pik". Main thread only.
    static AudioClipPtr Load(const QString& path);
    /// WAV, FLAC, Ogg or MP3; null for anything else. Any thread may call these two.
    static AudioClipPtr FromFile(const QString& file, const QString& name);
    static AudioClipPtr FromData(const QByteArray& bytes, const QString& name);

    /// Writes a WAV file.
    bool Save(const QString& file) const;

    qsizetype FrameCount() const { return std::ssize(samples) / channels; }
    /// Seconds.
    float Length() const { return float(FrameCount()) / float(frequency); }

    QString name;
    int channels = 2;
    int frequency = 22050;
    /// The channels interleaved.
    std::vector<qint16> samples;
};
