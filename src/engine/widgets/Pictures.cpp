/*
 * Serves two kinds of image address to QML. Icons are drawn from SVG files on request and coloured
 * by the address; pictures in memory are looked up in a table that Publish fills and Withdraw
 * empties.
 */
#include "engine/widgets/Pictures.h"

#include "engine/platform/Platform.h"

#include <QPainter>
#include <QQmlEngine>
#include <QQuickImageProvider>
#include <QSvgRenderer>

namespace {

QHash<QString, QImage> published;

class IconProvider : public QQuickImageProvider
{
public:
    IconProvider() : QQuickImageProvider(Image) {}

    QImage requestImage(const QString& id, QSize* size, const QSize& requested) override
    {
        // An id such as "F2703F/star" holds the colour before the slash and the file's name after
        // it.
        QSvgRenderer svg(Platform::ContentPath("icons/" + id.section('/', 1) + ".svg"));
        if (!svg.isValid())
            return {};
        QImage image(requested.isEmpty() ? svg.defaultSize() : requested, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        svg.render(&painter);
        // SourceIn keeps the drawing's opacity and replaces its colours, so soft edges survive the
        // tint.
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(image.rect(), QColor('#' + id.section('/', 0, 0)));
        *size = image.size();
        return image;
    }
};

class MemoryProvider : public QQuickImageProvider
{
public:
    MemoryProvider() : QQuickImageProvider(Image) {}

    QImage requestImage(const QString& id, QSize* size, const QSize&) override
    {
        QImage image = published.value(id);
        *size = image.size();
        return image;
    }
};

} // namespace

void Pictures::Install(QQmlEngine& qml)
{
    // The engine takes ownership of both providers.
    qml.addImageProvider("icon", new IconProvider);
    qml.addImageProvider("memory", new MemoryProvider);
}

QUrl Pictures::Publish(const QImage& image)
{
    // Numbers are not used twice, so an image that QML has cached cannot turn up under a newer
    // picture's address.
    static quint64 count = 0;
    const QString id = QString::number(++count);
    published.insert(id, image);
    return {"image://memory/" + id};
}

void Pictures::Withdraw(const QUrl& address)
{
    // File addresses and empty ones pass through here too, and are ignored.
    if (address.host() == "memory")
        published.remove(address.fileName());
}
