/*
 * Builds the Edition value that a program starts from. Four editions go through Common, which
 * fills in the name, the switches and the scenes they share; three of these then add or replace
 * one scene entry. The workbench is put together on its own, from one persistent scene and an
 * entry for each developer screen. Each call returns a new value, so changing one does not touch
 * another.
 */
#include "editions/Editions.h"

#include "editions/workbench/DeveloperScreens.h"
#include "engine/scene/Stage.h"

namespace {

using Editions::File;

Edition Common(const QString& productName, Edition::Switches switches, const QString& shell)
{
    Edition edition;
    edition.productName = productName;
    edition.switches = switches;
    edition.persistentScenes = {
        {File("Services"), Stage::PanelLayer},
        {File(shell), Stage::PanelLayer},
        {File("Overlays"), Stage::OverlayLayer},
    };
    edition.scenes = {
        {"main", File("MainScene")}, {"Kelinta", File("Kelinta")},       {"KelintaSchool", File("KelintaSchool")},
        {"Map", File("Map")},        {"SchoolWifi", File("SchoolWifi")},
    };
    return edition;
}

} // namespace

QUrl Editions::File(const QString& baseName)
{
    return {"qrc:/Vandelix/Editions/" + baseName + ".qml"};
}

Edition Editions::Ar()
{
    Edition edition = Common("VandelixAR", {.IS_VANDELIX_AR = true, .NO_LESSON = true}, "StudentShell");
    edition.scenes["AR"] = File("AR");
    return edition;
}

Edition Editions::Student()
{
    return Common("Vandelix", {.NO_LESSON = true}, "StudentShell");
}

Edition Editions::School()
{
    Edition edition = Common("Vandelix School", {.IS_SCHOOL_APP = true}, "StudentShell");
    // Replaces the entry that Common made: the name "KelintaSchool" opens LessonScene.qml here,
    // but KelintaSchool.qml in the other editions built on Common.
    edition.scenes["KelintaSchool"] = File("LessonScene");
    return edition;
}

Edition Editions::Teacher()
{
    Edition edition = Common("Quillon", {.NO_LESSON = true, .IS_TEACHER_APP = true}, "TeacherShell");
    edition.scenes["TeacherWiFi"] = File("TeacherWiFi");
    return edition;
}

Edition Editions::Workbench()
{
    Edition edition;
    edition.productName = "Vandelix Workbench";
    edition.isTestMode = true;
    edition.persistentScenes = {{File("Workbench"), Stage::OverlayLayer - 1}};
    for (const DeveloperScreen& screen : DeveloperScreens)
        edition.scenes[screen.scene] = File(screen.scene);
    return edition;
}
