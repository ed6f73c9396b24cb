#pragma once

#include "engine/core/Component.h"
#include "student/jigsaw/Piece.h"

#include <QImage>

/// Cuts a picture into interlocking pieces, which lie flat below its node with the picture's top towards -Z, and tells
/// when they are all joined.
class Jigsaw : public Component
{
    Q_OBJECT
    QML_ELEMENT
    /// The model with a shape for every code of sides, and the `GltfModel` blueprint that shows one of them.
    SCENE_VALUE(QString, shapes, {})
    SCENE_TEMPLATE(pieceBlueprint)
    VIEW_STATE(bool, solved, Solved, false)

public:
    /// The board in use.
    static inline QPointer<Jigsaw> Instance;

    /// Replaces the pieces at once, row by row, each in its solved place.
    void Generate(int width, int height);
    void MixPieces() const;
    Piece* GetPieceByObject(const SceneObject& object);
    void CheckFinish();
    /// What the button of a solved board does.
    Q_INVOKABLE static void Quit();

    /// By row, then column.
    std::vector<std::vector<Piece>>& Pieces() { return pieces; }
    /// What a piece shows of the picture: its cell, and a margin on every side that is not flat.
    QRect CutOf(const Piece& piece) const;

    int jigsawWidth = 6;
    int jigsawHeight = 6;
    QImage pic;
    std::vector<std::vector<SceneObject>> pieceObjs;

Q_SIGNALS:
    void viewChanged();

protected:
    void OnCreate() override;

private:
    void ChooseSides(Piece& piece) const;
    SceneObject MakeObject(const Piece& piece, const QString& shape) const;
    bool IsJoined(const Piece& piece) const;

    QStringList jigsawPieceTemplates;
    std::vector<std::vector<Piece>> pieces;
};
