/*
 * Counts the enabled listeners and gives the mixer their shared volume while that count is above
 * 0, otherwise 0.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioOutput.h"

namespace {

int listenerCount = 0;
float listenerVolume = 1;

void Apply()
{
    AudioOutput::Get().With([](Mixer& mixer) { mixer.SetVolume(listenerCount > 0 ? listenerVolume : 0); });
}

} // namespace

AudioListener::~AudioListener()
{
    Listen(false);
}

float AudioListener::Volume()
{
    return listenerVolume;
}

void AudioListener::SetVolume(float volume)
{
    listenerVolume = qBound(0.0f, volume, 1.0f);
    Apply();
}

void AudioListener::Listen(bool listens)
{
    // Adds 1, 0 or -1: repeating the same value changes nothing, so the destructor can follow
    // OnDisable without counting twice.
    listenerCount += int(listens) - int(std::exchange(_listens, listens));
    Apply();
}
