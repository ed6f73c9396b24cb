import QtQuick
import Vandelix.App
import Vandelix.Engine
import Vandelix.Exercises
import Vandelix.Foundation

// The managers that every edition has, and that outlive scene loads.
Item {
    UMTDispatcher {}
    UserReportingScript_Ex {}
    DBManager {}
    FirebaseHelper {}
    Session { assetLoader: assets }
    AssetLoader { id: assets }

    Item {
        AbacusLogDebugger {}
    }

    Item {
        AudioController {}
    }
}
