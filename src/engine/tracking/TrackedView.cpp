/*
 * Shows camera frames and steers `anchor` by what the tracker finds in them. OnFrame displays each
 * new frame, sends it off for a search when the tracker is free, and glides the anchor towards the
 * last sighting; Report takes in the answers, and Lose hides the anchor.
 */
#include "engine/tracking/TrackedView.h"

#include "engine/core/Time.h"

namespace {

constexpr QSize WantedFrame{1280, 720};
/// One blurred frame should not make the figure blink.
constexpr int MissesToLose = 3;
constexpr float FollowSpeed = 18;

} // namespace

void TrackedView::OnEnable()
{
    Lose();
    const QStringList cameras = CameraFeed::Devices();
    SetHasCamera(!cameras.empty());
    if (cameras.empty())
        return;
    _feed = std::make_unique<CameraFeed>(cameras.front(), WantedFrame);
    _feed->Play();
}

void TrackedView::OnFrame()
{
    const QImage frame = _feed ? _feed->Frame() : QImage();
    if (frame.isNull())
        return;
    if (frame.cacheKey() != screen->Image().cacheKey()) {
        screen->SetImage(frame);
        SetFrameAspect(float(frame.width()) / float(frame.height()));
    }
    // Frames that come while the tracker is busy are only shown.
    if (!tracker->IsBusy() && std::exchange(_searchedFrame, frame.cacheKey()) != frame.cacheKey())
        tracker->Find(frame, ViewAngle(), {_searches, std::bind_front(&TrackedView::Report, this)});

    if (_sighting) {
        // The part of the remaining way covered in this frame: at 60 frames a second, 18 / 60 =
        // 0.3. The cap keeps a long frame from overshooting.
        const float share = std::min(1.0f, FollowSpeed * Time::RealDelta());
        anchor.SetLocalPosition(anchor.LocalPosition() * (1 - share) + _sighting->position * share);
        anchor.SetLocalRotation(QQuaternion::slerp(anchor.LocalRotation(), _sighting->rotation, share));
    }
}

void TrackedView::OnDisable()
{
    // Searches are tied to this lifetime; renewing it keeps a late answer from showing the anchor
    // again.
    _searches.Renew();
    _searchedFrame = 0;
    _feed.reset();
    if (screen)
        screen->SetImage({});
}

void TrackedView::OnPause(bool paused)
{
    if (_feed)
        paused ? _feed->Pause() : _feed->Play();
}

void TrackedView::Report(const std::optional<Sighting>& sighting)
{
    if (!sighting) {
        // Two misses in a row keep the last sighting; the third drops it.
        if (++_misses >= MissesToLose)
            Lose();
        return;
    }
    _misses = 0;
    const auto before = std::exchange(_sighting, sighting);
    // The same picture again only moves the goal that OnFrame glides to. A new one, or one found
    // after a loss, is jumped to.
    if (before && before->code == sighting->code)
        return;
    anchor.SetLocalPosition(sighting->position);
    anchor.SetLocalRotation(sighting->rotation);
    anchor.SetActive(true);
    SetTracking(true);
    Q_EMIT found(sighting->code);
}

void TrackedView::Lose()
{
    _sighting.reset();
    anchor.SetActive(false);
    SetTracking(false);
}
