/*
 * Supplies the edition, language, services and lesson panel when no session exists. The language
 * is set before the panel is created, and the downloader gets the panel's loader before the lesson
 * chooser is initialised.
 */
#include "lessons/authoring/ForTestLesoonScene.h"

#include "app/session/Session.h"
#include "foundation/language/Lang.h"
#include "lessons/panel/UILessonPanel.h"

void ForTestLesoonScene::OnStart()
{
    if (Session::I())
        return;
    Edition::Current().switches = {.IS_SCHOOL_APP = true};
    Session::Language = static_cast<SystemLanguage>(language);
    Lang::Current().SetLanguage(Lang::DefaultPath, Session::LanguageName(Session::Language));
    Session::InvokeChangeLanguage();

    SceneObject::Instantiate(services, canvas);
    auto* panel = SceneObject::Instantiate(lessonPanel, canvas).GetComponent<UILessonPanel>();
    panel->ShowWholePanel();
    lessonDownloader->loader = panel->loader;
    panel->uIChooseLesson->Init();
}
