/*
 * Decodes sound files or bytes into 16-bit samples through libsndfile, and writes clips back as
 * WAV. Files and memory both arrive as a `QIODevice`, which `Open` connects to the library by
 * callbacks, so one decoder serves both. `Load` adds the search by extension and a cache of short
 * clips on top. A sound that cannot be opened or decoded comes back as null.
 */
#include "engine/audio/AudioClip.h"

#include "engine/platform/Platform.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <sndfile.h>

#include <algorithm>
#include <cmath>

namespace {

using SoundFile = std::unique_ptr<SNDFILE, decltype(&sf_close)>;

/// A quarter of an hour in stereo: a small download must not unpack into all memory.
constexpr size_t MostSamples = 15 * 60 * 48000 * 2;
// In seconds; longer clips are decoded anew on each `Load`.
constexpr float LongestCached = 3.0f;

QIODevice& Device(void* device)
{
    return *static_cast<QIODevice*>(device);
}

sf_count_t Seek(sf_count_t offset, int whence, void* data)
{
    QIODevice& device = Device(data);
    // The base is 0, the current position or the end: in a 1000-byte file, -128 from the end gives
    // 872. A position outside the file is refused with -1.
    const qint64 position = offset + (whence == SEEK_CUR ? device.pos() : whence == SEEK_END ? device.size() : 0);
    return position >= 0 && position <= device.size() && device.seek(position) ? position : -1;
}

// The handle keeps a pointer to `device`, so the device must outlive it. Callers therefore declare
// or receive the device first, and the handle closes before it.
SoundFile Open(QIODevice& device, int mode, SF_INFO& info)
{
    static SF_VIRTUAL_IO io{
        .get_filelen = [](void* data) -> sf_count_t { return Device(data).size(); },
        .seek = Seek,
        .read = [](void* to, sf_count_t size, void* data) -> sf_count_t {
            // Qt reports a failed read as -1, while the library expects a byte count, so a failure
            // counts as 0 bytes.
            return std::max<qint64>(0, Device(data).read(static_cast<char*>(to), size));
        },
        .write = [](const void* from, sf_count_t size, void* data) -> sf_count_t {
            return std::max<qint64>(0, Device(data).write(static_cast<const char*>(from), size));
        },
        .tell = [](void* data) -> sf_count_t { return Device(data).pos(); },
    };
    return {sf_open_virtual(&io, mode, &info, &device), sf_close};
}

AudioClipPtr Decode(QIODevice& device, const QString& name)
{
    if (!device.open(QIODevice::ReadOnly))
        return nullptr;
    SF_INFO info{};
    const SoundFile file = Open(device, SFM_READ, info);
    if (!file)
        return nullptr;

    // Read as floats, since a loud MP3 overshoots and would wrap round as integers.
    AudioClip clip{name, info.channels, info.samplerate, {}};
    // Holds 1024 whole frames, as the library wants a count divisible by the number of channels.
    std::vector<float> block(size_t(1024) * info.channels);
    while (const sf_count_t count = sf_read_float(file.get(), block.data(), std::ssize(block))) {
        // Checked before each block, so a clip over the limit is rejected whole, not cut short.
        if (clip.samples.size() > MostSamples)
            return nullptr;
        // Full scale is 1.0: 0.5 becomes 16384, while 1.0 and anything louder stop at 32767.
        for (sf_count_t i = 0; i < count; ++i)
            clip.samples.push_back(qint16(std::lrint(std::clamp(block[i] * 32768, -32768.0f, 32767.0f))));
    }
    clip.samples.shrink_to_fit();
    return clip.samples.empty() ? nullptr : std::make_shared<AudioClip>(std::move(clip));
}

} // namespace

AudioClipPtr AudioClip::Load(const QString& path)
{
    // A sequence asks for the same few words hundreds of times.
    static QHash<QString, AudioClipPtr> cache;
    // Failures are not cached, so a missing sound is searched for again on each call.
    if (AudioClipPtr cached = cache.value(path))
        return cached;

    // The first extension that decodes wins; a missing or unreadable file just leads on to the
    // next.
    for (const char* extension : {".flac", ".wav", ".ogg", ".mp3"}) {
        if (AudioClipPtr clip = FromFile(Platform::ContentPath(path + extension), QFileInfo(path).fileName())) {
            if (clip->Length() <= LongestCached)
                cache.insert(path, clip);
            return clip;
        }
    }
    return nullptr;
}

AudioClipPtr AudioClip::FromFile(const QString& file, const QString& name)
{
    QFile device(file);
    return Decode(device, name);
}

AudioClipPtr AudioClip::FromData(const QByteArray& bytes, const QString& name)
{
    QBuffer device;
    device.setData(bytes);
    return Decode(device, name);
}

bool AudioClip::Save(const QString& file) const
{
    QFile device(file);
    // Opening empties an existing file, so a later failure does not bring back its old content.
    if (!device.open(QIODevice::WriteOnly))
        return false;
    SF_INFO info{.samplerate = frequency, .channels = channels, .format = SF_FORMAT_WAV | SF_FORMAT_PCM_16};
    const SoundFile sound = Open(device, SFM_WRITE, info);
    // True only if every sample was accepted. The samples are 16-bit already, so nothing is
    // converted.
    return sound && sf_write_short(sound.get(), samples.data(), std::ssize(samples)) == std::ssize(samples);
}
