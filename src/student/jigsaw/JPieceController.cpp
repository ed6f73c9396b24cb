#include "student/jigsaw/JPieceController.h"

#include "engine/input/Input.h"
#include "engine/world/Camera.h"
#include "engine/world/Physics.h"
#include "student/jigsaw/Jigsaw.h"

namespace {

constexpr QVector3D Lift{0, 1, 0};
constexpr float Cell = 9.9f;
constexpr float Reach = 13;
constexpr float LevelWithin = 3;

/// -1, 0 or 1.
int Relation(float offset)
{
    return int(offset > LevelWithin) - int(offset < -LevelWithin);
}

} // namespace

void JPieceController::OnPressed()
{
    if (!Input::PressedUi().empty())
        return;
    drag = !drag;
    Object().SetPosition(Object().Position() + (drag ? Lift : -Lift));
    if (!drag)
        CheckAttachments(true);
}

void JPieceController::OnFrame()
{
    if (!drag)
        return;
    const Ray ray = Camera::Showing(Object()).ScreenPointToRay(Input::PointerPosition());
    if (const auto hit = Physics::Raycast(ray, Physics::Unlimited, mask))
        Object().SetPosition({hit->point.x(), Object().Position().y(), hit->point.z()});
}

void JPieceController::CheckAttachments(bool firstLevel)
{
    Jigsaw* board = Jigsaw::Instance;
    Piece* piece = board ? board->GetPieceByObject(Object()) : nullptr;
    if (!piece)
        return;
    for (const auto& row : board->Pieces()) {
        for (const Piece& other : row) {
            // A piece that is not earned yet is hidden, and holds nothing.
            if (&other != piece && other.pieceObj.IsActive() && SnapTo(*piece, other) && firstLevel)
                other.pieceObj.GetComponent<JPieceController>()->CheckAttachments(false);
        }
    }
    if (firstLevel)
        board->CheckFinish();
}

bool JPieceController::SnapTo(Piece& piece, const Piece& other) const
{
    const QVector3D there = other.pieceObj.Position();
    const QVector3D offset = Object().Position() - there;
    const int across = Relation(offset.x());
    const int down = Relation(offset.z());
    if (offset.length() > Reach || (across == 0) == (down == 0))
        return false;

    const auto join = [&](SideType own, SideType others, const Piece*& link) {
        if (!Piece::Fit(own, others))
            return false;
        Object().SetPosition({there.x() + Cell * float(across), 0, there.z() + Cell * float(down)});
        link = &other;
        return true;
    };
    if (across != 0)
        return across < 0 ? join(piece.right, other.left, piece.rightConnect)
                          : join(piece.left, other.right, piece.leftConnect);
    return down > 0 ? join(piece.top, other.bottom, piece.topConnect)
                    : join(piece.bottom, other.top, piece.bottomConnect);
}
