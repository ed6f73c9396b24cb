/*
 * Hands each call to a pool of one thread, so that requests run one by one and never share
 * `_recogniser`. Request takes both halves of a job: the work for that thread, and the function it
 * returns for the main thread.
 */
#include "engine/tracking/ImageTracker.h"

#include "engine/core/PendingWork.h"

#include <QCoreApplication>
#include <QLibrary>

namespace {

std::unique_ptr<IImageRecogniser> LoadRecogniser()
{
    QLibrary library(QCoreApplication::applicationDirPath() + "/../lib/vandelix/vandelix_tracker");
    const auto create = reinterpret_cast<IImageRecogniser::Factory>(library.resolve(IImageRecogniser::FactoryName));
    if (!create)
        qWarning() << "No image tracking:" << library.errorString();
    return std::unique_ptr<IImageRecogniser>(create ? create() : nullptr);
}

} // namespace

ImageTracker::ImageTracker(QObject* parent) : Component(parent)
{
    _worker.setMaxThreadCount(1);
}

ImageTracker::~ImageTracker()
{
    // Waiting requests are dropped and the running one is awaited, because it uses `this` and the
    // recogniser.
    _worker.clear();
    _worker.waitForDone();
}

void ImageTracker::Initialise()
{
    Request([this] {
        _recogniser = LoadRecogniser();
        return [this, loaded = _recogniser != nullptr] {
            _isInitialised = loaded;
            if (loaded)
                onInitialised.Raise();
        };
    });
}

void ImageTracker::Learn(int code, const QImage& picture)
{
    Request([=, this] {
        if (_recogniser)
            _recogniser->Learn(code, picture);
        return [] {};
    });
}

void ImageTracker::Find(const QImage& frame, float viewAngle, const Answer& answer)
{
    Request([=, this] {
        return
            [answer, sighting = _recogniser ? _recogniser->Find(frame, viewAngle) : std::nullopt] { answer(sighting); };
    });
}

void ImageTracker::Request(std::function<std::function<void()>()> work)
{
    ++_requests;
    _worker.start([this, work = std::move(work), pending = std::make_shared<PendingWork>()] {
        // `work()` runs here on the worker, while the lambda is being made; only `rest` is queued
        // to this object's thread.
        QMetaObject::invokeMethod(this, [this, pending, rest = work()] {
            // Counted down first, so that an answer that asks IsBusy can start the next search at
            // once.
            --_requests;
            rest();
        });
    });
}
