#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/tracking/IImageRecogniser.h"

#include <QThreadPool>

#include <memory>

/// Runs the image recogniser on a worker thread, one request after another. Answers come on the main thread.
class ImageTracker : public Component
{
    Q_OBJECT
    QML_ELEMENT

public:
    using Answer = Callback<std::optional<Sighting>>;

    explicit ImageTracker(QObject* parent = nullptr);
    ~ImageTracker() override;

    /// Opens the recogniser's module. Until then nothing is learnt or found.
    void Initialise();
    bool IsInitialised() const { return _isInitialised; }

    void Learn(int code, const QImage& picture);
    void Find(const QImage& frame, float viewAngle, const Answer& answer);
    bool IsBusy() const { return _requests > 0; }

    Event<> onInitialised;

private:
    /// `work` runs on the worker, and returns what is left to do on the main thread.
    void Request(std::function<std::function<void()>()> work);

    /// The worker's alone.
    std::unique_ptr<IImageRecogniser> _recogniser;
    QThreadPool _worker;
    int _requests = 0;
    bool _isInitialised = false;
};
