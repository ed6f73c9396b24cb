#include "student/jigsaw/Jigsaw.h"

#include "engine/core/Random.h"
#include "engine/helpers/TransformEx.h"
#include "engine/scene/Application.h"
#include "engine/scene/Stage.h"
#include "engine/world/Camera.h"
#include "engine/world/ModelAsset.h"
#include "engine/world/Renderer.h"

namespace {

constexpr float ShapeScale = 0.1f;
constexpr int MixBorder = 100;
constexpr float MixDepth = 80;

SideType Opposite(SideType side)
{
    return SideType(3 - int(side));
}

SideType AnyJoint()
{
    return SideType(Random::Range(1, 3));
}

/// In hundredths of a cell.
int Margin(SideType side)
{
    return std::array{0, 20, 10}[size_t(side)];
}

} // namespace

void Jigsaw::OnCreate()
{
    if (Instance && Instance != this)
        Instance->Object().Destroy();
    Instance = this;
    if (const auto model = ModelAsset::Named(shapes))
        jigsawPieceTemplates = model->RootNames();
}

void Jigsaw::Generate(int width, int height)
{
    jigsawWidth = std::max(width, 0);
    jigsawHeight = std::max(height, 0);
    TransformEx::DestroyAllChildren(Object());
    SetSolved(false);
    pieces.assign(jigsawHeight, std::vector<Piece>(jigsawWidth));
    pieceObjs.assign(jigsawHeight, {});

    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            Piece& piece = pieces[row][column];
            piece.x = row;
            piece.y = column;
            ChooseSides(piece);
            for (const QString& shape : jigsawPieceTemplates.filter(piece.ToString())) {
                piece.pieceObj = MakeObject(piece, shape);
                pieceObjs[row].push_back(piece.pieceObj);
            }
        }
    }
}

void Jigsaw::ChooseSides(Piece& piece) const
{
    if (piece.y > 0)
        piece.left = Opposite(pieces[piece.x][piece.y - 1].right);
    if (piece.y < jigsawWidth - 1)
        piece.right = AnyJoint();
    if (piece.x > 0)
        piece.top = Opposite(pieces[piece.x - 1][piece.y].bottom);
    if (piece.x < jigsawHeight - 1)
        piece.bottom = AnyJoint();
}

SceneObject Jigsaw::MakeObject(const Piece& piece, const QString& shape) const
{
    const SceneObject object =
        SceneObject::Instantiate(pieceBlueprint, Object(), {{"source", shapes}, {"part", shape}});
    object.SetName(piece.ToString());
    object.SetLocalPosition(
        {float(piece.y) - float(jigsawWidth) / 2 + 0.5f, 0, float(piece.x) + float(jigsawHeight) / 2 - 1.5f});
    object.SetLocalScale({ShapeScale, ShapeScale, ShapeScale});
    if (const QRect cut = CutOf(piece); !cut.isEmpty())
        Renderer::InChildren(object).SetPicture(pic.copy(cut));
    return object;
}

QRect Jigsaw::CutOf(const Piece& piece) const
{
    const int cell = pic.width() > pic.height() ? pic.height() / jigsawHeight : pic.width() / jigsawWidth;
    const auto pixels = [cell](int hundredths) { return cell * hundredths / 100; };
    const QRect cut(pixels(100 * piece.y - Margin(piece.left)), pixels(100 * piece.x - Margin(piece.top)),
                    pixels(Margin(piece.left) + 100 + Margin(piece.right)),
                    pixels(Margin(piece.top) + 100 + Margin(piece.bottom)));
    return cut & pic.rect();
}

void Jigsaw::MixPieces() const
{
    const Camera camera = Camera::Showing(Object());
    const QVector3D forward = camera.Object().Rotation() * QVector3D(0, 0, -1);
    const QSize screen = Stage::Get().size().toSize();
    for (const auto& row : pieceObjs) {
        for (const SceneObject& object : row) {
            const Ray ray = camera.ScreenPointToRay(QPoint{Random::Range(MixBorder, screen.width() - MixBorder),
                                                           Random::Range(MixBorder, screen.height() - MixBorder)});
            object.SetPosition(ray.GetPoint(MixDepth / QVector3D::dotProduct(ray.direction, forward)));
        }
    }
}

Piece* Jigsaw::GetPieceByObject(const SceneObject& object)
{
    for (auto& row : pieces) {
        if (const auto found = std::ranges::find(row, object, &Piece::pieceObj); object && found != row.end())
            return &*found;
    }
    return nullptr;
}

void Jigsaw::CheckFinish()
{
    SetSolved(std::ranges::all_of(pieces, [this](const std::vector<Piece>& row) {
        return std::ranges::all_of(row, std::bind_front(&Jigsaw::IsJoined, this));
    }));
}

void Jigsaw::Quit()
{
    Application::Quit();
}

bool Jigsaw::IsJoined(const Piece& piece) const
{
    const auto holds = [&](SideType side, const Piece* link, int down, int across) {
        return side == SideType::FLAT || link == &pieces[piece.x + down][piece.y + across];
    };
    return holds(piece.top, piece.topConnect, -1, 0) && holds(piece.right, piece.rightConnect, 0, 1) &&
           holds(piece.bottom, piece.bottomConnect, 1, 0) && holds(piece.left, piece.leftConnect, 0, -1);
}
