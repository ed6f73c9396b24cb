import Vandelix.Engine
import Vandelix.Teacher

Cell {
    size: 17
    color: Theme.inkSoft
}
