/*
 * Recognises learned pictures in camera frames and reports where each find lies and how it is
 * turned. Learn stores two feature sets per picture, one for each detector. Find first follows the
 * lock kept from the previous frame and, when that fails, searches all pictures in the same frame.
 * Both routes end in Follow, which refines a homography from picture to frame, and PoseOf turns
 * that into a position and rotation. All pixel coordinates belong to the shrunken grey images, not
 * to the originals.
 */
#include "engine/tracking/IImageRecogniser.h"

#include <QtMath>
#include <opencv2/calib3d.hpp>
#include <opencv2/features2d.hpp>
#include <opencv2/imgproc.hpp>

#include <map>

namespace {

constexpr int PictureSide = 480;
constexpr int FrameSide = 800;
constexpr float ClearlyBetter = 0.75f;
constexpr int FewestToSuspect = 8;
/// Cards share ornaments, so a few matches that agree prove nothing.
constexpr int FewestToBelieve = 45;
constexpr double PixelTolerance = 3;

using Corners = std::vector<cv::Point2f>;

/// In grey, and no longer than `longestSide`.
cv::Mat Grey(const QImage& image, int longestSide)
{
    QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
    // Wraps the bytes of `grey` without copying them. Image rows may be padded, so the stride is
    // passed along; the resize below writes to a buffer of its own, which may outlive `grey`.
    const cv::Mat pixels(grey.height(), grey.width(), CV_8UC1, grey.bits(), size_t(grey.bytesPerLine()));
    // A frame of 1920 by 1080 with a limit of 800 is scaled by 0.417 to 800 by 450. The cap of 1
    // keeps small images from being enlarged.
    const double scale = std::min(1.0, double(longestSide) / std::max(pixels.cols, pixels.rows));
    cv::Mat scaled;
    cv::resize(pixels, scaled, {}, scale, scale, cv::INTER_AREA);
    return scaled;
}

/// Clockwise from the picture's top left.
Corners CornersOf(cv::Size2f size, const cv::Matx33d& pictureToFrame)
{
    Corners seen;
    cv::perspectiveTransform(Corners{{0, 0}, {size.width, 0}, {size.width, size.height}, {0, size.height}}, seen,
                             pictureToFrame);
    return seen;
}

struct Features
{
    Features(cv::Feature2D& detector, const cv::Mat& image) : norm(detector.defaultNorm())
    {
        detector.detectAndCompute(image, cv::noArray(), points, descriptors);
    }

    int norm;
    std::vector<cv::KeyPoint> points;
    cv::Mat descriptors;
};

/// The homography on which at least `fewest` matches agree.
std::optional<cv::Matx33d> Match(const Features& picture, const Features& frame, int fewest)
{
    // Both callers ask for more than two points, so each picture point below gets the two
    // neighbours that the ratio test reads.
    if (std::ssize(picture.points) < fewest || std::ssize(frame.points) < fewest)
        return {};
    std::vector<std::vector<cv::DMatch>> candidates;
    cv::BFMatcher(picture.norm).knnMatch(picture.descriptors, frame.descriptors, candidates, 2);
    Corners from;
    Corners to;
    for (const auto& pair : candidates) {
        // Keeps a match only when the runner-up is clearly worse: distances 30 and 50 pass, as 30
        // is below 37.5, while 40 and 50 do not. Repeated ornaments are mostly dropped here.
        if (pair[0].distance < ClearlyBetter * pair[1].distance) {
            from.push_back(picture.points[pair[0].queryIdx].pt);
            to.push_back(frame.points[pair[0].trainIdx].pt);
        }
    }
    if (std::ssize(from) < fewest)
        return {};
    cv::Mat agreeing;
    const cv::Mat homography = cv::findHomography(from, to, cv::RANSAC, PixelTolerance, agreeing);
    // The mask marks the pairs that RANSAC found within the pixel tolerance, so only these count
    // towards `fewest`, not all that passed the ratio test.
    if (homography.empty() || cv::countNonZero(agreeing) < fewest)
        return {};
    return cv::Matx33d(homography);
}

/// Searches with SIFT, which copes with any size and angle, then confirms and follows the find with the much quicker
/// ORB, on the frame straightened by what is already known.
class FeatureRecogniser : public IImageRecogniser
{
public:
    void Learn(int code, const QImage& picture) override
    {
        // The lock may name the picture that is about to be erased, and Follow looks its target up
        // with `at`. If learning then fails, the code stays unknown.
        _lock.reset();
        _targets.erase(code);
        try {
            const cv::Mat grey = Grey(picture, PictureSide);
            _targets.emplace(code, Target{grey.size(), {*_thorough, grey}, {*_quick, grey}});
        } catch (const cv::Exception& error) {
            qWarning("The picture %d cannot be tracked: %s", code, error.what());
        }
    }

    std::optional<Sighting> Find(const QImage& frame, float viewAngle) override
    {
        try {
            const cv::Mat grey = Grey(frame, FrameSide);
            if (_lock)
                _lock = Follow(*_lock, grey);
            if (!_lock)
                _lock = Search(grey);
            return _lock ? PoseOf(*_lock, grey.size(), viewAngle) : std::nullopt;
        } catch (const cv::Exception& error) {
            qWarning("A frame cannot be searched: %s", error.what());
            return {};
        }
    }

private:
    struct Target
    {
        cv::Size size;
        Features thorough;
        Features quick;
    };
    struct Lock
    {
        int code;
        cv::Matx33d pictureToFrame;
    };

    std::optional<Lock> Search(const cv::Mat& frame) const
    {
        const Features seen(*_thorough, frame);
        for (const auto& [code, target] : _targets) {
            // A loose guess is enough here because Follow demands far more agreement. Pictures are
            // tried in ascending order of code, and the first one confirmed wins.
            if (const auto guess = Match(target.thorough, seen, FewestToSuspect)) {
                if (const auto lock = Follow({code, *guess}, frame))
                    return lock;
            }
        }
        return {};
    }

    std::optional<Lock> Follow(const Lock& guess, const cv::Mat& frame) const
    {
        const Target& target = _targets.at(guess.code);
        cv::Mat straight;
        // The homography leads from picture to frame, which is the direction an inverse map needs:
        // for each pixel of the straightened picture it tells where to read in the frame.
        cv::warpPerspective(frame, straight, guess.pictureToFrame, target.size,
                            cv::INTER_LINEAR | cv::WARP_INVERSE_MAP);
        const auto correction = Match(target.quick, {*_quick, straight}, FewestToBelieve);
        if (!correction)
            return {};
        // Matrices apply from right to left: the correction moves a picture point within the
        // straightened image, then the guess carries it into the frame.
        const Lock lock{guess.code, guess.pictureToFrame * *correction};
        // No way of holding a card folds or mirrors it.
        const Corners seen = CornersOf(target.size, lock.pictureToFrame);
        // The corners run clockwise on screen, which gives a positive signed area with Y down; a
        // mirrored outline gives a negative one. Rejecting the lock makes Find search anew.
        return cv::isContourConvex(seen) && cv::contourArea(seen, true) > 0 ? std::optional(lock) : std::nullopt;
    }

    std::optional<Sighting> PoseOf(const Lock& lock, cv::Size frame, float viewAngle) const
    {
        const cv::Size2f size = _targets.at(lock.code).size;
        const Corners seen = CornersOf(size, lock.pictureToFrame);
        // The picture is taken to be one unit wide, so distances come out in picture widths. At
        // 480 by 360 pixels, `top` is 0.375.
        const float top = size.height / size.width / 2;
        const std::vector<cv::Point3f> corners{{-0.5f, top, 0}, {0.5f, top, 0}, {0.5f, -top, 0}, {-0.5f, -top, 0}};
        // The view angle is the vertical one, as it is paired with the height. A height of 450 and
        // 60 degrees give 225 / tan 30°, about 390 pixels.
        const double focal = frame.height / 2.0 / std::tan(qDegreesToRadians(viewAngle) / 2);
        const cv::Matx33d lens(focal, 0, frame.width / 2.0, 0, focal, frame.height / 2.0, 0, 0, 1);
        cv::Vec3d turn;
        cv::Vec3d shift;
        if (!cv::solvePnP(corners, seen, lens, cv::noArray(), turn, shift))
            return {};

        // OpenCV's camera looks along +Z with Y down: half a turn about X from ours.
        const QQuaternion toOurs = QQuaternion::fromAxisAndAngle(1, 0, 0, 180);
        const auto vector = [](const cv::Vec3f& v) { return QVector3D(v[0], v[1], v[2]); };
        const QVector3D axis = vector(turn);
        // The rotation vector's direction is the axis and its length the angle in radians. The
        // half turn is applied last, so a picture three widths ahead ends up at Z = -3.
        return Sighting{lock.code, toOurs * vector(shift),
                        toOurs * QQuaternion::fromAxisAndAngle(axis, qRadiansToDegrees(axis.length()))};
    }

    cv::Ptr<cv::Feature2D> _thorough = cv::SIFT::create(1500);
    // Four pyramid levels cover only a small range of scales, which is enough once Follow has
    // warped the frame to the picture's own size.
    cv::Ptr<cv::Feature2D> _quick = cv::ORB::create(800, 1.3f, 4);
    std::map<int, Target> _targets;
    std::optional<Lock> _lock;
};

} // namespace

// The caller owns the new object; nothing here keeps a pointer to it.
extern "C" Q_DECL_EXPORT IImageRecogniser* CreateImageRecogniser()
{
    return new FeatureRecogniser;
}
