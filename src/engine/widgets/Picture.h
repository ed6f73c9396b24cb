#pragma once

#include "engine/widgets/Widget.h"

#include <QImage>

/// A picture from content/pictures, or one from memory.
class Picture : public Widget
{
    Q_OBJECT
    QML_NAMED_ELEMENT(PictureBase)
    Q_PROPERTY(QString file READ File WRITE SetFile NOTIFY changed)
    Q_PROPERTY(QUrl address READ Address NOTIFY changed)

public:
    ~Picture() override;

    const QString& File() const { return _file; }
    void SetFile(const QString& file);
    const QImage& Image() const { return _image; }
    /// A null image clears the picture.
    void SetImage(const QImage& image);

    const QUrl& Address() const { return _address; }

private:
    void ShowAddress(const QUrl& address);

    QString _file;
    QImage _image;
    QUrl _address;
};
