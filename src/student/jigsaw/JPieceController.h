#pragma once

#include "engine/core/Component.h"

struct Piece;

/// Sits on a jigsaw piece: one press lifts it, it follows the pointer, and the next press puts it down and snaps it.
class JPieceController : public Component
{
    Q_OBJECT
    QML_ELEMENT
    /// The layers over which the piece is carried.
    SCENE_VALUE(QStringList, mask, {})

public:
    Q_INVOKABLE void OnPressed();
    /// At the first level each neighbour snaps in turn, and the board is checked.
    void CheckAttachments(bool firstLevel);

    bool drag = false;

protected:
    void OnFrame() override;

private:
    bool SnapTo(Piece& piece, const Piece& other) const;
};
