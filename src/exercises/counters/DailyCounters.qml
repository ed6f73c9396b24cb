import QtQuick
import Vandelix.Exercises
import Vandelix.Net

Item {
    NewDataStat { id: counters; loadData: reader; saveData: writer }
    LoadData { id: reader; _newStat: counters }
    SaveData { id: writer; _newStat: counters }
}
