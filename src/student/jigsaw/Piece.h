#pragma once

#include "engine/core/SceneObject.h"

enum class SideType { FLAT = 0, CONVEX = 1, CONCAVE = 2 };

/// One cell of the jigsaw board.
struct Piece
{
    /// A knob fits a socket; a flat side fits nothing.
    static bool Fit(SideType one, SideType other) { return int(one) + int(other) == 3; }

    /// The sides' digits, clockwise from the top: "0120". It names the piece's object and its shape.
    QString ToString() const
    {
        return QString("%1%2%3%4").arg(int(top)).arg(int(right)).arg(int(bottom)).arg(int(left));
    }
    QString GetLinks() const
    {
        QString links;
        for (const Piece* link : {topConnect, rightConnect, bottomConnect, leftConnect})
            links += link ? link->ToString() : "null";
        return links;
    }

    SideType top = SideType::FLAT;
    SideType right = SideType::FLAT;
    SideType bottom = SideType::FLAT;
    SideType left = SideType::FLAT;
    SceneObject pieceObj;
    /// The row and the column.
    int x = -1;
    int y = -1;
    // The pieces of the same board that this one has been snapped to.
    const Piece* topConnect = nullptr;
    const Piece* rightConnect = nullptr;
    const Piece* bottomConnect = nullptr;
    const Piece* leftConnect = nullptr;
};
