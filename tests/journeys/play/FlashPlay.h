#pragma once

#include "engine/audio/AudioOutput.h"
#include "engine/core/Time.h"
#include "engine/widgets/Label.h"
#include "exercises/settings/GameSettings.h"
#include "standin/school/School.h"
#include "tests/support/GameJourney.h"

#include <gmock/gmock.h>

/// A flash game with an eye on the board and an ear at the loudspeaker.
class FlashPlay : public GameJourney
{
protected:
    static constexpr double Frame = 1.0 / 30 + 0.001;

    struct Moment
    {
        QString what;
        double time = 0;
    };

    void OpenAsGuest()
    {
        EnterAsGuest();
        OpenGame(GameType::PlusMinus);
    }

    /// Starts these numbers at a speed of the board's table; 11 is one second.
    void Play(const std::vector<int>& sequence, int speedId = 11)
    {
        ServeSequence(sequence);
        Chosen().UpdateSpeed(speedId);
        Watch();
        StartFlashGame();
    }

    void Watch()
    {
        _watching.Renew();
        sounds.clear();
        numbers.clear();
        AudioOutput::Get().onPlay.Subscribe(_watching, [this](const AudioClip& clip) {
            sounds.push_back({clip.name, Time::Now()});
        });
        onStep.Subscribe(_watching, [this] {
            if (IsShown("AnswerBoard/Number") && !Board().isEmpty() &&
                (numbers.empty() || numbers.back().what != Board()))
                numbers.push_back({Board(), Time::Now()});
        });
    }

    static QString Board() { return Find<Label>("AnswerBoard/Number")->Text(); }
    static QColor BoardColor() { return Find<Label>("AnswerBoard/Number")->Color(); }

    static QStringList Names(const std::vector<Moment>& moments)
    {
        QStringList names;
        for (const Moment& moment : moments)
            names.append(moment.what);
        return names;
    }

    std::vector<Moment> sounds;
    /// Each text that the board has shown.
    std::vector<Moment> numbers;

private:
    Lifetime _watching;
};
