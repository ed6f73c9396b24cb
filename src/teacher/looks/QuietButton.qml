import Vandelix.Engine

Button {
    height: 58
    size: 20
    color: Theme.paperShade
}
