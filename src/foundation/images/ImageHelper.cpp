/*
 * Decodes the base64 part of a data URL as PNG and then as JPEG, whatever type the URL declares.
 * Without a match there are no bytes, and the picture stays null.
 */
#include "foundation/images/ImageHelper.h"

#include "foundation/images/TextureEx.h"

#include <QRegularExpression>

namespace Utils {

QImage ImageHelper::GetSpriteFromBaseUrl(const QString& img, int size)
{
    static const QRegularExpression _regex("data:image/(?<type>.+?),(?<data>.+)");
    const QByteArray bytes = QByteArray::fromBase64(_regex.match(img).capturedView(u"data").toLatin1());

    QImage picture;
    if ((picture.loadFromData(bytes, "PNG") || picture.loadFromData(bytes, "JPEG")) && size > 0)
        TextureEx::Bilinear(picture, size, size);
    return picture;
}

} // namespace Utils
