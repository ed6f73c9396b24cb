#pragma once

#include "engine/widgets/Label.h"
#include "teacher/screens/Page.h"

namespace Quillon {
namespace Pages {

/// The page with the side bar. It tells who is signed in, and whether the application works online.
class MenuPage : public Page
{
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Label, userNameTxt)
    SCENE_REF(Label, onlineTxt)
    SCENE_REF(Label, offlineTextHelper)
    SCENE_VALUE(QColor, onlineColor, Theme::Leaf())
    SCENE_VALUE(QColor, offlineColor, Theme::Berry())

public:
    void Open() override;
    void UpdateView();

protected:
    void OnEnable() override { UpdateView(); }
    void OnStart() override;
};

} // namespace Pages

using Pages::MenuPage;

} // namespace Quillon
