#pragma once

#include <QImage>
#include <QQuaternion>
#include <QVector3D>

#include <optional>

/// A known picture in a frame, in the space of a camera that looks along -Z. The picture is one unit wide, centred on
/// the pose, and faces the pose's +Z.
struct Sighting
{
    int code = 0;
    QVector3D position;
    QQuaternion rotation;
};

/// Finds known pictures in camera frames. Its calls are slow, and come from one worker thread.
class IImageRecogniser
{
public:
    /// The C function by which a module makes one, for the caller to own.
    static constexpr const char* FactoryName = "CreateImageRecogniser";
    using Factory = IImageRecogniser* (*)();

    virtual ~IImageRecogniser() = default;

    /// Replaces what was known under that code.
    virtual void Learn(int code, const QImage& picture) = 0;
    /// `viewAngle` is the frame's vertical angle of view, in degrees.
    virtual std::optional<Sighting> Find(const QImage& frame, float viewAngle) = 0;
};
