import QtQuick
import Vandelix.Engine

LabelBase {
    id: label

    property alias horizontalAlignment: glyphs.horizontalAlignment
    property alias verticalAlignment: glyphs.verticalAlignment
    // A rim in this colour keeps the text readable on a picture or on the room.
    property color outline: "transparent"
    property bool bold: true
    readonly property bool clipped: glyphs.truncated || glyphs.contentWidth > width + 2

    // The number of the link at that point, as a text; empty where there is none.
    function linkAt(x: real, y: real): string { return glyphs.linkAt(x, y) }

    Text {
        id: glyphs

        anchors.fill: parent
        text: label.markup
        textFormat: label.styled ? Text.StyledText : Text.PlainText
        color: label.color
        linkColor: label.color
        style: label.outline.a > 0 ? Text.Outline : Text.Normal
        styleColor: label.outline
        font.family: Theme.font.family
        font.bold: label.bold
        font.hintingPreference: Font.PreferNoHinting
        font.pixelSize: label.size
        fontSizeMode: Text.Fit
        minimumPixelSize: Math.min(label.size, 11)
        wrapMode: label.wrap ? Text.WordWrap : Text.NoWrap
        elide: Text.ElideRight
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        renderTypeQuality: label.size > 90 ? Text.VeryHighRenderTypeQuality : Text.DefaultRenderTypeQuality
    }
}
