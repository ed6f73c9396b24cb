#pragma once

#include "abacus/model/AbacusController.h"
#include "tests/support/InlineScene.h"

/// Reads the abacus of a scene the way a child does: from where its beads are.
class AbacusScene : public InlineScene
{
protected:
    void LoadWithAbacus(const QByteArray& qml)
    {
        Load("import Vandelix.Abacus\n" + qml);
        abacus = scene.GetComponentInChildren<AbacusController>();
    }

    /// `column` counts from the right. Bead 0 is the upper one, 1 to 4 the lower ones from the beam.
    AbacusKnuckle* Bead(int column, int bead) const
    {
        const AbacusColumn* rod = abacus->abacusColumns[abacus->RodCount() - 1 - column];
        return bead == 0 ? rod->topKnuckle : rod->bottomKnnuckles[bead - 1];
    }

    /// 0 at rest, 1 at the beam.
    float Travel(int column, int bead) const
    {
        const AbacusKnuckle* knuckle = Bead(column, bead);
        return std::abs(knuckle->Object().LocalPosition().y() - knuckle->startY) / knuckle->offset;
    }

    /// -1 while a bead is between its places.
    int Shown() const
    {
        int number = 0;
        for (int column = abacus->RodCount() - 1; column >= 0; --column) {
            number *= 10;
            for (int bead = 0; bead < 5; ++bead) {
                const float travel = Travel(column, bead);
                if (travel > 0.05f && travel < 0.95f)
                    return -1;
                number += travel > 0.5f ? (bead == 0 ? 5 : 1) : 0;
            }
        }
        return number;
    }

    void Show(int number)
    {
        abacus->AnimateNumber(number);
        Frames::Run(1);
    }

    AbacusController* abacus = nullptr;
};
