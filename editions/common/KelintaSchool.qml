import QtQuick
import Vandelix.Abacus

// The classroom: the chalk board, and the abacus with the hands that demonstrate on it.
Item {
    Classroom { id: classroom }
}
