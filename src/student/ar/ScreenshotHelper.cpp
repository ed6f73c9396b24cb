#include "student/ar/ScreenshotHelper.h"

#include "app/session/Session.h"
#include "device/EKManager.h"
#include "device/monitor/EKMonitor.h"
#include "engine/helpers/TransformEx.h"
#include "engine/platform/Platform.h"
#include "engine/platform/ScreenRotation.h"
#include "engine/routines/Waits.h"
#include "engine/scene/Stage.h"
#include "foundation/files/AtomicFile.h"

#include <QBuffer>
#include <QQuickWindow>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

namespace {

/// What the window shows. Grabbing a window that the platform never put on screen, as the tests do, leaves Qt's scene
/// graph of that one drawing unfreed when the window closes; the leak checker is told that it is none of ours.
QImage Grab(QQuickWindow& window)
{
#ifdef __SANITIZE_ADDRESS__
    __lsan_disable();
    QImage picture = window.grabWindow();
    __lsan_enable();
    return picture;
#else
    return window.grabWindow();
#endif
}

} // namespace

void ScreenshotHelper::SetActive(const std::vector<SceneObject>& objects, bool flag)
{
    TransformEx::SetActive(objects, flag);
}

void ScreenshotHelper::OnStart()
{
    if (const auto* devices = EKManager::I())
        _deviceOverlays = {SceneObject(EKMonitor::I()), devices->ekUI};
}

void ScreenshotHelper::OnFrame()
{
    if (photoActive || photoViewer.IsActive())
        return;
    const bool isPortrait = ScreenRotation::IsPortrait(ScreenRotation::Current());
    portraitButton.SetActive(isPortrait);
    landscapeButton.SetActive(!isPortrait);
}

void ScreenshotHelper::OnDisable()
{
    SetPhotoActive(false);
    OnHidePhoto();
}

void ScreenshotHelper::OnPhoto()
{
    if (!photoActive)
        StartRoutine(Capture());
}

Routine ScreenshotHelper::Capture()
{
    std::ranges::copy_if(_deviceOverlays, std::back_inserter(_hiddenOverlays), &SceneObject::IsActive);
    SetActive(_hiddenOverlays, false);
    SetPhotoActive(true);
    co_await EndOfFrame();

    currentScreenshoot = Grab(*Stage::Get().window());
    photo->SetImage(currentScreenshoot);
    if (!currentScreenshoot.isNull())
        SetAspectRatio(float(currentScreenshoot.width()) / float(currentScreenshoot.height()));
    photoViewer.SetActive(true);
    SetPhotoActive(false);
}

void ScreenshotHelper::SetPhotoActive(bool active)
{
    photoActive = active;
    SetActive(hideObjects, !active);
    SetActive(showObjects, active);
}

void ScreenshotHelper::Share() const
{
    if (currentScreenshoot.isNull())
        return;
    // The desktop's opener takes only a file, so the title and the text travel inside it.
    QImage captioned = currentScreenshoot;
    captioned.setText("Title", "Поделиться фото...");
    captioned.setText("Description", "#ar_foto_kelinta");
    QBuffer jpeg;
    const QString path = Platform::DataPath("VandelixAR.jpg");
    if (captioned.save(&jpeg, "JPEG", 100) && AtomicFile::Write(path, jpeg.data()))
        Platform::ShareFile(path);
    else
        Session::ShowMessage("ar_photo_failed");
}

void ScreenshotHelper::OnHidePhoto()
{
    currentScreenshoot = {};
    if (photo)
        photo->SetImage({});
    photoViewer.SetActive(false);
    SetActive(std::exchange(_hiddenOverlays, {}), true);
}
