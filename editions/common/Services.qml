import QtQuick
import Vandelix.Abacus
import Vandelix.App
import Vandelix.Editions
import Vandelix.Engine
import Vandelix.Exercises
import Vandelix.Foundation
import Vandelix.Setup
import Vandelix.Teacher

// The managers that every edition has, and that outlive scene loads.
Item {
    UMTDispatcher {}
    UserReportingScript_Ex {}
    DBManager {}
    FirebaseHelper {}
    DailyCounters {}
    AppManager {}
    SocialManager {}
    SetupOpener {}
    SignInCache {}
    Session { assetLoader: assets }
    AssetLoader {
        id: assets

        dedKelinta: DedKelinta {}
        staticEnvironment: StaticEnvironment {}
        trees: Trees {}
        lights: Lights {}
    }

    Item {
        AbacusLogDebugger {}
    }

    Item {
        AudioController {}
    }
}
