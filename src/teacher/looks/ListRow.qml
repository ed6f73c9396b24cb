import Vandelix.Engine

Patch {
    width: parent ? parent.width : 0
    height: 68
    color: Theme.white
    border { width: 2; color: Theme.paperShade }
}
