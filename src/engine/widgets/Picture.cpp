/*
 * Shows a file or a published image through one address, and withdraws each address it gives up.
 */
#include "engine/widgets/Picture.h"

#include "engine/widgets/Pictures.h"

Picture::~Picture()
{
    Pictures::Withdraw(_address);
}

void Picture::SetFile(const QString& file)
{
    _file = file;
    _image = {};
    ShowAddress(Theme::picture(file));
}

void Picture::SetImage(const QImage& image)
{
    _file.clear();
    _image = image;
    ShowAddress(image.isNull() ? QUrl() : Pictures::Publish(image));
}

void Picture::ShowAddress(const QUrl& address)
{
    const QUrl before = _address;
    // An unchanged address must not be withdrawn, as it is still the one on show.
    if (Change(_address, address))
        Pictures::Withdraw(before);
}
