#pragma once

#include <QImage>
#include <QString>

namespace Utils {

/// Pictures that servers send inside their replies.
class ImageHelper
{
public:
    /// Decodes a PNG or JPEG data URL, scaled to a square when `size` is above 0. What does not decode gives a null
    /// picture, so that the caller can show its placeholder.
    static QImage GetSpriteFromBaseUrl(const QString& img, int size = 0);
};

} // namespace Utils

using Utils::ImageHelper;
