import QtQuick
import Vandelix.App
import Vandelix.Exercises
import Vandelix.Lessons
import Vandelix.Student
import Vandelix.Ui

// The pupil's panels, which lie over whichever scene is loaded. Later lines lie on top. A panel starts hidden, and
// the switcher knows it by the ShellPanel that it carries.
Item {
    UIPrimeController {}

    // The way in.
    GreetingsPanel {}
    UserTypePanel {}
    AuthorizationPanel {}

    // The room and its games.
    Item {
        visible: false
        ShellPanel { role: ShellPanel.Empty }
    }
    GameTypePanel {}
    HomeworkOverlay {}
    SchoolPanel {}
    MapPanel {}
    KelintaPanel {}
    KelintaGamePanel {}
    MultiplyPanel {}
    GuessNumberPanel {}
    OlympicPanel {}

    // Answer inputs, strips and menus.
    Numpad { ShellPanel { role: ShellPanel.Numpad } }
    KeyboardSubmit { ShellPanel { role: ShellPanel.Keyboard } }
    OlympicInput {}
    TimerPanel {}
    ProfileStrip {}
    ArCallPanel {}
    SettingsLayer {}

    // Windows.
    LessonPanel {}
    OlympicLadder {}
    StatPanel { covered: daily.visible }
    DailyStatPanel { id: daily }
    AchievementsPanel {}
    FeedbackPanel { ShellPanel { role: ShellPanel.Feedback } }
}
